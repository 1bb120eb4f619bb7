#include "components/shared/layout/next-frame-wait.h"

#include "components/shared/layout/next-frame-watch.h"

#include <utility>

namespace movara {

NextFrameWait::NextFrameWait(QObject *parent) : QObject(parent) {}

void NextFrameWait::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
    if (m_passed || m_waiting || !window)
        return;
    m_waiting = true;
    if (!window->isExposed()) {
        passLater();
        return;
    }
    // Every watch of the frame hears of its swap in the order the watches began, and this one may have
    // begun before the others (a page is made before the root view watches for its first frame): passing
    // a turn later puts this behind all of them.
    new NextFrameWatch(*window, [wait = QPointer<NextFrameWait>(this)] {
        if (wait)
            wait->passLater();
    });
}

void NextFrameWait::passLater()
{
    QMetaObject::invokeMethod(this, [this] {
        if (!std::exchange(m_passed, true))
            emit passedChanged();
    }, Qt::QueuedConnection);
}

} // namespace movara
