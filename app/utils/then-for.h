#pragma once

#include "utils/when-done.h"

#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace movara {

namespace detail {
/// A started promise that fails, rather than being left cancelled, when its last holder lets it go unsettled:
/// Qt 6.4's `onFailed` after a cancelled future without a failure reads a result that does not exist.
template <typename R> std::shared_ptr<QPromise<R>> failingIfAbandoned()
{
    auto promise = std::shared_ptr<QPromise<R>>(new QPromise<R>, [](QPromise<R> *abandoned) {
        if (!abandoned->future().isFinished()) {
            abandoned->setException(std::make_exception_ptr(std::runtime_error("the receiver is gone")));
            abandoned->finish();
        }
        delete abandoned;
    });
    promise->start();
    return promise;
}
} // namespace detail

/// Continues a future with a step of a receiver that may die first, and gives the step's result as a
/// future: a failure of the future or of the step fails it; once the receiver is gone the step does not
/// run and the result fails with "the receiver is gone".
template <typename R, typename T, typename Step> QFuture<R> thenFor(const QObject *receiver, QFuture<T> future, Step step)
{
    auto promise = detail::failingIfAbandoned<R>();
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

/// Continues a future with a step of a receiver that may die first, where the step starts more work: the
/// result settles with that work. A failure of the future, of the step or of its work fails it.
template <typename R, typename T, typename Step> QFuture<R> chainFor(const QObject *receiver, QFuture<T> future, Step step)
{
    auto promise = detail::failingIfAbandoned<R>();
    QFuture<R> result = promise->future();
    auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    auto settle = [receiver, promise, fail](QFuture<R> next) {
        if constexpr (std::is_void_v<R>) {
            whenDone(receiver, next, [promise]() { promise->finish(); }, fail);
        } else {
            whenDone(receiver, next, [promise](R value) {
                promise->addResult(std::move(value));
                promise->finish();
            }, fail);
        }
    };
    auto run = [settle, fail](auto start) {
        QFuture<R> next;
        try {
            next = start();
        } catch (const std::exception &e) {
            fail(e);
            return;
        }
        settle(next);
    };
    if constexpr (std::is_void_v<T>)
        whenDone(receiver, future, [run, step]() mutable { run([&] { return step(); }); }, fail);
    else
        whenDone(receiver, future, [run, step](T value) mutable { run([&] { return step(std::move(value)); }); }, fail);
    return result;
}

} // namespace movara
