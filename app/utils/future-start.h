#pragma once

#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <type_traits>

namespace movara {

template <typename Future> struct FutureValueOf;
template <typename T> struct FutureValueOf<QFuture<T>> {
    using type = T;
};

/// The future that starting a step gives, or a failed one when starting it threw, so that a caller
/// handles both the same way.
template <typename Start> auto futureOf(Start start) -> decltype(start())
{
    using Future = decltype(start());
    try {
        return start();
    } catch (...) {
        if constexpr (std::is_same_v<Future, QFuture<void>>)
            return QtFuture::makeExceptionalFuture(std::current_exception());
        else
            return QtFuture::makeExceptionalFuture<typename FutureValueOf<Future>::type>(std::current_exception());
    }
}

/// A started promise shared by the continuations that settle it.
template <typename T> std::shared_ptr<QPromise<T>> startedPromise()
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise;
}

} // namespace movara
