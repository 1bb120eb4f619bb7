#pragma once

#include <QFuture>

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace movara {

namespace detail {
/// The value of a settled future that nobody else reads, moved out of its store: QFuture::takeResult would
/// also reset the future, after which its promise finishes it a second time and runs the continuation
/// again; the store's value is a plain object the future only shows as const, so it is moved from in place.
/// A failed future rethrows its failure here.
template <typename T> T takeSettled(QFuture<T> &done)
{
    done.waitForFinished();
    if (done.resultCount() == 0)
        throw std::runtime_error("the work finished without a value");
    return std::move(const_cast<T &>(*done.constBegin()));
}
} // namespace detail

/// Continues a future with its value moved into the step rather than copied: Qt's `then` hands a step that
/// takes a value a copy of the result, which for a page of documents is the whole page once more. The value
/// is moved out of the future's store, so this is for a future that nobody else reads. A failure of the
/// future fails the result without running the step; a cancelled future cancels it, as with `then`.
template <typename T, typename Step> auto thenTaking(QFuture<T> &&future, Step &&step)
{
    static_assert(!std::is_void_v<T>, "a void future has no value to take");
    return std::move(future).then([step = std::forward<Step>(step)](QFuture<T> done) mutable {
        // A failed future rethrows here, and the continuation reports it as the result's failure.
        return step(detail::takeSettled(done));
    });
}

/// Passes a future's value on moved rather than copied (Qt's `onFailed` copies a value it lets through), and
/// turns a failure that is a std::exception into the value `recover` gives for it, as `onFailed` would. A
/// failure of another kind still fails the result, and a cancelled future still cancels it. For a future
/// that nobody else reads.
template <typename T, typename Recover> QFuture<T> onFailedTaking(QFuture<T> &&future, Recover &&recover)
{
    static_assert(!std::is_void_v<T>, "a void future has no value to take");
    return std::move(future).then([recover = std::forward<Recover>(recover)](QFuture<T> done) mutable -> T {
        try {
            done.waitForFinished();
        } catch (const std::exception &error) {
            return recover(error);
        }
        return detail::takeSettled(done);
    });
}

} // namespace movara
