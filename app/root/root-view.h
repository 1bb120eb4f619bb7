#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQuickItem;
class QQuickView;

namespace movara {

/// What the window shows at its root: the splash while the App starts, then the App's root view. The
/// root view is compiled in the background, and the splash stays until it is ready. Once the application
/// quits or the window goes, a replacement still pending is dropped: the engine is shutting down then, and
/// nothing may be built on it.
///
/// What it shows is the view's own root, sized by the view, or, when it is given a place in the view (a
/// host's window that draws more than the App), a child of that place that fills it.
class RootView : public QObject {
    Q_OBJECT
public:
    explicit RootView(QQuickView &view, QQuickItem *place = nullptr, QObject *parent = nullptr);

    static const QUrl kSplashUrl;
    static const QUrl kMyAppUrl;

    void showSplash();
    /// Starts compiling the view at url in the background, so that replacing the shown view with it later
    /// finds it compiled, or under way; nothing is shown or built until then. Before the splash is shown,
    /// the splash is compiled first.
    void prepare(const QUrl &url);
    /// Starts reading, in the background, the pages that the root view's first route loads by their address
    /// as it is built: the interface thread would otherwise wait there while they are read. They are held
    /// until the root view is built, which then holds what it made of them; once it is, this does nothing.
    /// A later call replaces the pages of an earlier one.
    void prepareFirstPages(const QList<QUrl> &urls);
    /// Replaces whatever is shown with the view at url once it has been built; a view that fails to build
    /// is logged and the current one stays.
    void replaceWith(const QUrl &url, const QVariantMap &initialProperties = {});

    /// What is shown now: the splash, the root view, or none.
    QQuickItem *shown() const;

signals:
    void replaced(const QUrl &url);
    /// The view that replaced the last one has been drawn on the screen (at once when the window shows
    /// nothing): what may wait for the first page can run now.
    void drawn(const QUrl &url);
    void failed(const QString &errors);

private:
    void finishReplacement(QQmlComponent *component, const QUrl &url, const QVariantMap &initialProperties);
    /// Shows the item made from the component in place of what was shown, which it frees.
    void show(const QUrl &url, QQmlComponent *component, QQuickItem *item);
    /// The size of what is shown: the place's, else the window's.
    QSizeF shownSize() const;
    void fitShown();
    void stop();
    void releaseFirstPages();
    void signalWhenDrawn(const QUrl &url);

    QQuickView &m_view;
    QPointer<QQuickItem> m_place;
    QPointer<QQuickItem> m_shown;
    QPointer<QQmlComponent> m_shownComponent;
    QPointer<QQmlComponent> m_pending;
    QPointer<QQmlComponent> m_prepared;
    QPointer<QQmlComponent> m_preparedSplash;
    QList<QPointer<QQmlComponent>> m_firstPages;
    bool m_stopped = false;
    bool m_toolkitImported = false;
    bool m_rootBuilt = false;
};

} // namespace movara
