#pragma once

#include "support/host-window.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QString>

#include <functional>
#include <memory>

namespace movara::test_support {

/// Drives the real App in the host's window as a user would: finds what is shown by its object name,
/// clicks it and types into it with simulated input, and waits for what the App does in return.
class RoadDriver {
public:
    RoadDriver();
    ~RoadDriver();

    /// The first visible item with this object name anywhere in the App's scene (popups included),
    /// optionally the one whose text property equals `text`; one on a pager's page beside the page shown
    /// only when no other is; null when none is shown.
    QQuickItem *find(const QString &name, const QString &text = {}) const;
    /// Every visible item with this object name under `within` (the whole scene when null), in reading
    /// order: top to bottom, then left to right.
    QList<QQuickItem *> findAll(const QString &name, QQuickItem *within = nullptr) const;
    /// The first visible item whose `text` property equals `text`, whatever its name.
    QQuickItem *findText(const QString &text) const;
    /// Scrolls each shown section that is made only as the user scrolls near it (a ViewReach not yet reached)
    /// into view, as a user reading the page down, until every one is made, then scrolls each view back where
    /// it stood; whether it made any.
    bool revealSectionsMadeNearView() const;
    /// Waits until `find(name, text)` shows, for up to `timeoutMs`; null when it never did.
    QQuickItem *waitFor(const QString &name, const QString &text = {}, int timeoutMs = 15000) const;
    QQuickItem *waitForText(const QString &text, int timeoutMs = 15000) const;
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15000) const;

    /// Clicks the middle of the item with the left mouse button once it stands still (waitStill); false
    /// when the item is not shown.
    bool click(QQuickItem *item) const;
    /// Waits until the item stands still inside the window on a page that takes input, as a user waits
    /// for a page to settle, for up to `timeoutMs`; false when it is not shown, was replaced meanwhile or
    /// did not settle in time.
    bool waitStill(QQuickItem *item, int timeoutMs = 5000) const;
    /// Clicks the middle of the item at once.
    void clickNow(QQuickItem *item) const;
    /// Clicks the point of the item (in its own coordinates) at once.
    void clickAt(QQuickItem *item, const QPointF &point) const;
    /// Presses the left mouse button on the point of the item (in its own coordinates), moves the pointer in
    /// even steps to the scene point `to` and releases it there, as a user drags.
    void drag(QQuickItem *item, const QPointF &from, const QPointF &to, int steps = 12) const;
    /// Waits for the item with this name (and text) and clicks it, looking again while the one found is
    /// replaced before it could be clicked; false when none could be clicked in time.
    bool clickNamed(const QString &name, const QString &text = {}, int timeoutMs = 15000) const;
    /// Clicks the field (and then the input it made on the click, if it had none), selects what it holds and
    /// types `text` as key strokes.
    bool type(QQuickItem *field, const QString &text) const;
    void pressKey(Qt::Key key) const;

    /// Resizes the window and waits until it has the size and the App's root item the place below the menu
    /// bar, for up to `timeoutMs`; a failure saying which sizes it found when they did not. The window learns
    /// its size from the platform, a turn of the event loop later at least: a step acting at once finds the
    /// old layout.
    [[nodiscard]] testing::AssertionResult resize(int width, int height, int timeoutMs = 10000) const;
    /// The size of the window's part below the menu bar, which the App's root fills.
    QSizeF appArea() const;

    /// The root view's route as the App last reported it to the log, or the root item's object name.
    QString rootName() const;
    /// Saves what the window shows as a PNG in MOVARA_ROAD_SHOTS (when set) under `name`, once what moves
    /// has had `settleMs` to stand (none for a passing state, a spinner say).
    void screenshot(const QString &name, int settleMs = 700) const;
    /// The names of the visible items with an object name, for a failing step's message.
    QString shownNames() const;

    MainAppWindow &window() const { return *m_window; }
    QQuickView &view() const { return *m_window->viewController()->view(); }
    /// What the App shows below the menu bar: its splash or its root view.
    QQuickItem *appRoot() const { return m_window->appRoot(); }

private:
    std::unique_ptr<MainAppWindow> m_window;
};

} // namespace movara::test_support
