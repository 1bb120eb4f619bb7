#include "components/shared/lists/list-row-components.h"

#include <QQmlEngine>
#include <QUrl>

namespace movara {

ListRowComponents::ListRowComponents(QObject *parent) : QObject(parent) {}

QString ListRowComponents::baseUrl()
{
    return QStringLiteral("qrc:/qt/qml/Movara/Shared/lists/");
}

ListRowComponents *ListRowComponents::instance(QQmlEngine *engine)
{
    static const int type = qmlTypeId("Movara.Shared", 1, 0, "ListRowComponents");
    return engine->singletonInstance<ListRowComponents *>(type);
}

QQmlComponent *ListRowComponents::of(const QString &name)
{
    if (QQmlComponent *known = m_components.value(name))
        return known;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qWarning("ListRowComponents: used outside of an engine");
        return nullptr;
    }
    auto *component = new QQmlComponent(engine, QUrl(baseUrl() + name + QStringLiteral(".qml")),
                                        QQmlComponent::PreferSynchronous, this);
    if (!component->isReady()) {
        qWarning("ListRowComponents: %s: %s", qPrintable(name), qPrintable(component->errorString()));
        delete component;
        return nullptr;
    }
    // The rows hold it through their parts; the engine must not take it for a garbage value.
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    m_components.insert(name, component);
    return component;
}

} // namespace movara
