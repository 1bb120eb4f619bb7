#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// Keeps the mouse from dragging the window's lists and scrolling views: on the desktop they scroll by the wheel
/// or the trackpad, and a drag with the mouse button held moves, swipes or selects what is under the pointer.
/// Touch still flicks them. A view that declares `property bool dragsWithMouse: true` (the pagers) is dragged by
/// the mouse as well (on a SwipeView, the mark goes on the SwipeView), and so is a view that scrolls only sideways,
/// which a mouse's wheel does not move. One guard, anywhere in the window, watches the whole window.
class MouseDragScrollGuard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MouseDragScrollGuard(QQuickItem *parent = nullptr);
    ~MouseDragScrollGuard() override;

    /// Whether the mouse may drag this scrolling view.
    static bool dragsWithMouse(const QQuickItem *flickable);
    static bool scrollsOnlySideways(const QQuickItem *flickable);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);
    /// True when the move must not reach the view that took the press.
    bool holdBack(QEvent *event);
    void releaseHeldGrabs();

    QPointer<QQuickWindow> m_window;
    bool m_mousePressed = false;
    /// The items under the pointer whose grab this press keeps from the view around them.
    std::vector<QPointer<QQuickItem>> m_keptGrabs;
};

} // namespace movara
