#pragma once

#include "utils/when-done.h"

#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <type_traits>

namespace movara {

/// Continues a future with a step of a receiver that may die first, and gives the step's result as a
/// future: a failure of the future or of the step fails it; once the receiver is gone the step does not
/// run and the result is cancelled.
template <typename R, typename T, typename Step> QFuture<R> thenFor(const QObject *receiver, QFuture<T> future, Step step)
{
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> result = promise->future();
    auto finish = [promise](auto run) {
        try {
            run();
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    };
    auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    if constexpr (std::is_void_v<T>) {
        whenDone(receiver, future, [finish, promise, step]() mutable {
            finish([&] {
                if constexpr (std::is_void_v<R>)
                    step();
                else
                    promise->addResult(step());
            });
        }, fail);
    } else {
        whenDone(receiver, future, [finish, promise, step](T value) mutable {
            finish([&] {
                if constexpr (std::is_void_v<R>)
                    step(std::move(value));
                else
                    promise->addResult(step(std::move(value)));
            });
        }, fail);
    }
    return result;
}

} // namespace movara
