#pragma once

#include <QFuture>

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace movara {

/// Continues a future with its value moved into the step rather than copied: Qt's `then` hands a step that
/// takes a value a copy of the result, which for a page of documents is the whole page once more. The value
/// is moved out of the future's store, so this is for a future that nobody else reads. A failure of the
/// future fails the result without running the step; a cancelled future cancels it, as with `then`.
template <typename T, typename Step> auto thenTaking(QFuture<T> &&future, Step &&step)
{
    static_assert(!std::is_void_v<T>, "a void future has no value to take");
    return std::move(future).then([step = std::forward<Step>(step)](QFuture<T> done) mutable {
        // A failed future rethrows here, and the continuation reports it as the result's failure.
        done.waitForFinished();
        if (done.resultCount() == 0)
            throw std::runtime_error("the work finished without a value");
        // QFuture::takeResult would also reset the future, after which its promise finishes it a second time
        // and runs this continuation again; the store's value is a plain object the future only shows as
        // const, so it is moved from in place instead.
        T &stored = const_cast<T &>(*done.constBegin());
        return step(std::move(stored));
    });
}

} // namespace movara
