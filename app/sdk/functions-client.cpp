#include "sdk/functions-client.h"

#include "embedding/standard-method-codec.h"

#include <QCoreApplication>
#include <QPromise>
#include <QTimer>

namespace movara {

namespace {

void eventLoopSingleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    QTimer::singleShot(delay, QCoreApplication::instance(), std::move(callback));
}

} // namespace

FunctionsClient::FunctionsClient(embedding::BinaryMessenger &messenger, SingleShot singleShot)
    : m_channel(messenger, kChannel)
    , m_singleShot(singleShot ? std::move(singleShot) : SingleShot(eventLoopSingleShot))
{
}

QFuture<Json> FunctionsClient::call(const std::string &name, const Json &data,
                                    std::optional<std::chrono::milliseconds> timeout,
                                    const std::optional<std::string> &region) const
{
    // Whichever comes first, the answer or the time-out, settles the call; the other is dropped.
    struct Pending {
        QPromise<Json> promise;
        bool settled = false;
        void settle(const std::function<void(QPromise<Json> &)> &with)
        {
            if (settled)
                return;
            settled = true;
            with(promise);
            promise.finish();
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->promise.start();
    QFuture<Json> future = pending->promise.future();
    m_singleShot(timeout.value_or(kDefaultTimeout), [pending, name]() {
        pending->settle([&name](QPromise<Json> &promise) {
            promise.setException(std::make_exception_ptr(FunctionsException(
                embedding::PlatformException("deadline-exceeded", "The call of " + name + " timed out."))));
        });
    });
    Json request{{"name", name}, {"data", data}};
    if (region)
        request["region"] = *region;
    m_channel.call("call", request)
        .then([pending](const Json &result) {
            pending->settle([&result](QPromise<Json> &promise) { promise.addResult(result); });
        })
        .onFailed([pending](const std::exception &failure) {
            const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&failure);
            const std::exception_ptr error =
                refusal ? std::make_exception_ptr(FunctionsException(*refusal)) : std::current_exception();
            pending->settle([error](QPromise<Json> &promise) { promise.setException(error); });
        });
    return future;
}

} // namespace movara
