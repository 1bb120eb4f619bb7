#pragma once

#include "utils/then-for.h"
#include "utils/then-taking.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace movara {

namespace detail {
/// The step of thenForTaking and the promise of its result, shared by the paths that may settle it.
template <typename R, typename T, typename Step> struct TakingStep {
    std::shared_ptr<QPromise<R>> promise;
    QPointer<const QObject> guard;
    Step step;

    void settle(QFuture<T> done)
    {
        // Once the receiver is gone the promise is let go unsettled, which fails it as abandoned.
        if (!guard)
            return;
        try {
            if constexpr (std::is_void_v<R>)
                step(takeSettled(done));
            else
                promise->addResult(step(takeSettled(done)));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    }

    void cancel()
    {
        if (!guard)
            return;
        promise->setException(std::make_exception_ptr(std::runtime_error("the operation was cancelled")));
        promise->finish();
    }
};
} // namespace detail

/// As thenFor, for a future that nobody else reads: its value is moved into the step instead of copied, and
/// a future that settles on the interface thread after this call runs the step right there, instead of on a
/// later turn of the event loop (a reply handed over on that thread goes on at once). A future already
/// settled, or settled on another thread, continues on a later turn of the interface thread, as with
/// thenFor; so do its failure and its cancellation, which fail the result without running the step.
template <typename R, typename T, typename Step> QFuture<R> thenForTaking(const QObject *receiver, QFuture<T> future, Step step)
{
    static_assert(!std::is_void_v<T>, "a void future has no value to take");
    using State = detail::TakingStep<R, T, Step>;
    auto state = std::make_shared<State>(State{detail::failingIfAbandoned<R>(), receiver, std::move(step)});
    QFuture<R> result = state->promise->future();
    QObject *anchor = continuationAnchor();
    const bool settledAtCall = future.isFinished();
    auto dispatch = [anchor, settledAtCall](auto task) {
        if (!settledAtCall && QThread::currentThread() == anchor->thread())
            task();
        else
            QMetaObject::invokeMethod(anchor, std::move(task), Qt::QueuedConnection);
    };
    std::move(future)
        .then([state, dispatch](QFuture<T> done) { dispatch([state, done]() mutable { state->settle(std::move(done)); }); })
        .onCanceled([state, dispatch]() { dispatch([state]() { state->cancel(); }); });
    return result;
}

} // namespace movara
