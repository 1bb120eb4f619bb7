#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>

#include <functional>

namespace movara::test_support {

/// Runs posted events, continuations and queued deliveries until none is left.
inline void drainEvents()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// Runs continuations that start further continuations (a chain of whenDone steps) to their end.
inline void drainEventChains()
{
    for (int i = 0; i < 5; ++i)
        drainEvents();
}

/// Runs the event loop until the condition holds or the time runs out; returns the condition.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Objects given up by a call made from the test itself (not from an event) are deleted only when
        // asked for: a running application would have deleted them on returning to its loop, and a page
        // that stays would be found in place of its successor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

template <typename T> bool waitFor(const QFuture<T> &future, int timeoutMs = 5000)
{
    return waitUntil([&future]() { return future.isFinished(); }, timeoutMs);
}

} // namespace movara::test_support
