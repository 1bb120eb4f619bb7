#pragma once

#include "utils/logging.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace movara {

/// Where continuations run: an object of the interface thread that is never destroyed. The application
/// object would do while it lives, but work can settle after it has gone (a reply dropped as the process
/// ends), and Qt aborts a continuation whose context has died.
inline QObject *continuationAnchor()
{
    static QObject *const anchor = [] {
        auto *object = new QObject;
        if (QCoreApplication *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }();
    return anchor;
}

namespace detail {
template <typename> struct FutureValue;
template <typename T> struct FutureValue<QFuture<T>> {
    using type = T;
};
} // namespace detail

/// Runs a body that starts some work and gives its future; a throw while starting it fails the returned
/// future instead of escaping to the caller.
template <typename F> std::invoke_result_t<F> failedOnThrow(F &&body)
{
    using T = typename detail::FutureValue<std::invoke_result_t<F>>::type;
    try {
        return body();
    } catch (...) {
        return QtFuture::makeExceptionalFuture<T>(std::current_exception());
    }
}

namespace detail {
/// A callable as a std::function can hold it: one that cannot be copied is shared instead.
template <typename F> auto copyableCallable(F &&callable)
{
    using Callable = std::decay_t<F>;
    if constexpr (std::is_copy_constructible_v<Callable>) {
        return Callable(std::forward<F>(callable));
    } else {
        return [shared = std::make_shared<Callable>(std::forward<F>(callable))](auto &&...arguments) -> decltype(auto) {
            return (*shared)(std::forward<decltype(arguments)>(arguments)...);
        };
    }
}

/// What whenDone calls back, held behind std::function: the continuations below are then compiled once per
/// type of value instead of once per caller's pair of lambdas, which took most of the compiler's time.
template <typename T> struct ValueCallback {
    using type = std::function<void(T)>;
};
template <> struct ValueCallback<void> {
    using type = std::function<void()>;
};

template <typename T> struct DoneHandlers {
    using OnValue = typename ValueCallback<T>::type;
    QPointer<const QObject> guard;
    OnValue onValue;
    std::function<void(const std::exception &)> onError;
    void fail(std::exception_ptr failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &e) {
            onError(e);
        } catch (...) {
            onError(std::runtime_error("unknown failure"));
        }
    }
};

template <typename T> void continueWhenDone(QFuture<T> future, std::shared_ptr<DoneHandlers<T>> handlers)
{
    QObject *app = continuationAnchor();
    future
        .then(app,
              [handlers](QFuture<T> done) {
                  if (!handlers->guard)
                      return;
                  std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
                  try {
                      // A failed future counts as cancelled too, so its exception is rethrown first.
                      done.waitForFinished();
                      if (done.isCanceled())
                          throw std::runtime_error("the operation was cancelled");
                      if constexpr (!std::is_void_v<T>)
                          value.emplace(done.result());
                  } catch (...) {
                      handlers->fail(std::current_exception());
                      return;
                  }
                  if constexpr (std::is_void_v<T>)
                      handlers->onValue();
                  else
                      handlers->onValue(std::move(*value));
              })
        .onCanceled(app, [handlers]() {
            // Reached only when the future was cancelled without a failure: the continuation above is
            // skipped then.
            if (handlers->guard)
                handlers->fail(std::make_exception_ptr(std::runtime_error("the operation was cancelled")));
        });
}
} // namespace detail

/// Continues a future on the main thread for a receiver that may die first: the continuation runs on
/// the application object (QFuture::then with a context asserts in 6.4 when the context dies before the
/// future settles) and does nothing once the receiver is gone. onValue takes the value (nothing for a
/// void future); onError takes the failure as a std::exception, and a cancelled future is a failure too.
template <typename T, typename OnValue, typename OnError>
void whenDone(const QObject *receiver, QFuture<T> future, OnValue onValue, OnError onError)
{
    auto handlers = std::make_shared<detail::DoneHandlers<T>>();
    handlers->guard = receiver;
    handlers->onValue = detail::copyableCallable(std::move(onValue));
    handlers->onError = detail::copyableCallable(std::move(onError));
    detail::continueWhenDone(std::move(future), std::move(handlers));
}

/// Lets started work run on without anyone waiting for it; a failure is logged as a warning naming the work.
inline void leaveRunning(const QObject *receiver, QFuture<void> work, const std::string &what)
{
    whenDone(receiver, std::move(work), [] {}, [what](const std::exception &error) {
        log().warning(what + " failed: " + error.what());
    });
}

} // namespace movara
