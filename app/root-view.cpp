#include "root-view.h"

#include "utils/logging.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>

namespace movara {

const QUrl RootView::kSplashUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/MacOSSplash.qml"));
const QUrl RootView::kMyAppUrl(QStringLiteral("qrc:/qt/qml/Movara/App/MyApp.qml"));

RootView::RootView(QQuickWidget &view, QObject *parent) : QObject(parent), m_view(view) {}

void RootView::showSplash()
{
    m_view.setSource(kSplashUrl);
}

void RootView::replaceWith(const QUrl &url)
{
    auto *component = new QQmlComponent(m_view.engine(), url, QQmlComponent::Asynchronous, &m_view);
    if (component->isLoading()) {
        connect(component, &QQmlComponent::statusChanged, this, [this, component, url](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading)
                finishReplacement(component, url);
        });
        return;
    }
    finishReplacement(component, url);
}

void RootView::finishReplacement(QQmlComponent *component, const QUrl &url)
{
    QObject *created = component->isReady() ? component->create(m_view.rootContext()) : nullptr;
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        const QString errors = component->errorString();
        log().warning("The root view " + url.toString().toStdString() + " could not be built: " + errors.toStdString());
        delete created;
        component->deleteLater();
        emit failed(errors);
        return;
    }
    // The widget does not free the root it replaces: the old view and its animations go here.
    QPointer<QQuickItem> previous = m_view.rootObject();
    m_view.setContent(url, component, item);
    item->setSize(m_view.size());
    delete previous.data();
    emit replaced(url);
}

} // namespace movara
