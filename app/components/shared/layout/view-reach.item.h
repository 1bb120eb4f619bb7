#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// Tells when the scrolling view around it shows it, or comes within `ahead` of it as a list view's cache
/// buffer does for its rows: a section below the first screen is made then, in the frame that first shows it,
/// not with its page. Once reached it stays reached, so that a made section is never taken away from under the
/// user. Outside any scrolling view, where the view shows it from the start and while a screen reader runs, it
/// is reached with its page.
class ViewReach : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool reached READ reached NOTIFY reachedChanged)
    /// How far beyond the view's edges it counts as reached.
    Q_PROPERTY(qreal ahead READ ahead WRITE setAhead NOTIFY aheadChanged)
    /// How much of the view's bottom something drawn over the view covers (a page's bottom bar): what only
    /// that part would show is not shown yet.
    Q_PROPERTY(qreal coveredBottom READ coveredBottom WRITE setCoveredBottom NOTIFY coveredBottomChanged)
public:
    explicit ViewReach(QQuickItem *parent = nullptr);

    bool reached() const { return m_reached; }
    qreal ahead() const { return m_ahead; }
    void setAhead(qreal ahead);
    qreal coveredBottom() const { return m_coveredBottom; }
    void setCoveredBottom(qreal covered);

    /// Looks at once, with the layouts above it arranged now: called once its page is complete, it makes
    /// what the page's first frame shows with the page, not in a frame after the page's first look.
    Q_INVOKABLE void lookNow();

signals:
    void reachedChanged();
    void aheadChanged();
    void coveredBottomChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private slots:
    void look() { lookSoon(); }

private:
    /// Counts it as placed once the window has drawn a frame with it: one that its layout leaves where it
    /// was made is never moved.
    void placeAfterFirstFrame(QQuickWindow *window);
    /// Looks again once the layouts of this frame are done: a layout places its items one after another, and a
    /// section made while it arranges would change a height that it drops.
    void lookSoon();
    /// Connects to the view and to every item between it and this one, whose moves move this one.
    void watchPath();
    void unwatch();
    /// Makes it as soon as the keys move the focus into the view: Tab walks only through items that are made,
    /// so a keyboard user could not reach what lies below otherwise.
    void watchFocus(QQuickWindow *window);
    bool focusInView() const;
    void reachNow();
    bool withinReach() const;

    qreal m_ahead = 0;
    qreal m_coveredBottom = 0;
    bool m_reached = false;
    /// Items start at the top of their parent until their layout first places them: until this one has been
    /// placed, its position says nothing of where the page will show it.
    bool m_placed = false;
    QPointer<QQuickItem> m_view;
    std::vector<QMetaObject::Connection> m_watches;
    QMetaObject::Connection m_focusWatch;
};

} // namespace movara
