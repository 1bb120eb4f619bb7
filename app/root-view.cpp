#include "root-view.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>

namespace movara {

const QUrl RootView::kSplashUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/MacOSSplash.qml"));
const QUrl RootView::kMyAppUrl(QStringLiteral("qrc:/qt/qml/Movara/App/MyApp.qml"));

RootView::RootView(QQuickWidget &view, QObject *parent) : QObject(parent), m_view(view)
{
    // Either comes before the window's engine goes down, which would otherwise settle the pending
    // component and have it built on a dying engine.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RootView::stop);
    connect(&view, &QObject::destroyed, this, &RootView::stop);
}

void RootView::stop()
{
    m_stopped = true;
    if (m_pending) {
        m_pending->disconnect(this);
        delete m_pending.data();
    }
}

void RootView::showSplash()
{
    m_view.setSource(kSplashUrl);
}

void RootView::replaceWith(const QUrl &url, const QVariantMap &initialProperties)
{
    if (m_stopped)
        return;
    if (m_pending) {
        m_pending->disconnect(this);
        m_pending->deleteLater();
    }
    auto *component = new QQmlComponent(m_view.engine(), url, QQmlComponent::Asynchronous, this);
    m_pending = component;
    if (component->isLoading()) {
        connect(component, &QQmlComponent::statusChanged, this,
                [this, component, url, initialProperties](QQmlComponent::Status status) {
                    if (status != QQmlComponent::Loading)
                        finishReplacement(component, url, initialProperties);
                });
        return;
    }
    finishReplacement(component, url, initialProperties);
}

void RootView::finishReplacement(QQmlComponent *component, const QUrl &url, const QVariantMap &initialProperties)
{
    if (m_stopped)
        return;
    m_pending = nullptr;
    QObject *created = component->isReady() ? component->createWithInitialProperties(initialProperties, m_view.rootContext())
                                            : nullptr;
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
    // The view keeps the component of what it shows.
    component->setParent(&m_view);
    m_view.setContent(url, component, item);
    item->setSize(m_view.size());
    delete previous.data();
    emit replaced(url);
}

} // namespace movara
