#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQuickView;

namespace movara {

/// What the window shows at its root: the splash while the App starts, then the App's root view. The
/// root view is compiled in the background, and the splash stays until it is ready. Once the application
/// quits or the window goes, a replacement still pending is dropped: the engine is shutting down then, and
/// nothing may be built on it.
class RootView : public QObject {
    Q_OBJECT
public:
    explicit RootView(QQuickView &view, QObject *parent = nullptr);

    static const QUrl kSplashUrl;
    static const QUrl kMyAppUrl;

    void showSplash();
    /// Starts compiling the view at url in the background, so that replacing the shown view with it later
    /// finds it compiled, or under way; nothing is shown or built until then. Before the splash is shown,
    /// the splash is compiled first.
    void prepare(const QUrl &url);
    /// Replaces whatever is shown with the view at url once it has been built; a view that fails to build
    /// is logged and the current one stays.
    void replaceWith(const QUrl &url, const QVariantMap &initialProperties = {});

signals:
    void replaced(const QUrl &url);
    /// The view that replaced the last one has been drawn on the screen (at once when the window shows
    /// nothing): what may wait for the first page can run now.
    void drawn(const QUrl &url);
    void failed(const QString &errors);

private:
    void finishReplacement(QQmlComponent *component, const QUrl &url, const QVariantMap &initialProperties);
    void stop();
    void signalWhenDrawn(const QUrl &url);

    QQuickView &m_view;
    QPointer<QQmlComponent> m_pending;
    QPointer<QQmlComponent> m_prepared;
    QPointer<QQmlComponent> m_preparedSplash;
    bool m_stopped = false;
    bool m_toolkitImported = false;
};

} // namespace movara
