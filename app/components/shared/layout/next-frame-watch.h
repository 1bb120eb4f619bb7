#pragma once

#include <QObject>

#include <functional>

class QQuickWindow;

namespace movara {

/// Calls back once the window has put on the screen a frame that was synchronised after the watch began:
/// the first frame that can hold what this thread has just set. A frame already being drawn then, as the
/// splash's often is on a busy machine, is swapped later but holds the old view, and does not count.
/// The watch belongs to the window and goes once it has called back.
class NextFrameWatch : public QObject {
public:
    NextFrameWatch(QQuickWindow &window, std::function<void()> shown);

private:
    std::function<void()> m_shown;
    bool m_synchronised = false;
    bool m_done = false;
};

} // namespace movara
