#include "components/shared/layout/next-frame-watch.h"

#include <QQuickWindow>

#include <utility>

namespace movara {

NextFrameWatch::NextFrameWatch(QQuickWindow &window, std::function<void()> shown)
    : QObject(&window), m_shown(std::move(shown))
{
    // Both come from the thread that renders, a frame's synchronising before its swap, and reach this
    // thread in that order; the scene is synchronised only while this thread waits for it (or on this
    // thread), so no synchronising that began before the watch is heard by it.
    connect(&window, &QQuickWindow::afterSynchronizing, this, [this] { m_synchronised = true; }, Qt::QueuedConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        if (!m_synchronised || std::exchange(m_done, true))
            return;
        m_shown();
        deleteLater();
    }, Qt::QueuedConnection);
}

} // namespace movara
