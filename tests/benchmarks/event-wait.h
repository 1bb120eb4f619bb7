#pragma once

#include <QCoreApplication>
#include <QEventLoop>

namespace movara::bench {

/// Sleeps in the event loop until `done` holds, as the App's own loop does between replies. The overload of
/// processEvents with a time limit ignores WaitForMoreEvents and spins: on one CPU it took the time of the
/// back end's worker, and more of it from a side that waits once a page than from one that waits once a run.
/// `done` must become true in a handler of an event (a reply, a posted callback, a watcher's signal).
template <typename Done> void waitUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace movara::bench
