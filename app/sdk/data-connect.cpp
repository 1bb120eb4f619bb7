#include "sdk/data-connect.h"
#include "sdk/data-connect-hold.h"

#include "sdk/answer-text.h"
#include "sdk/data-connect-values.h"
#include "sdk/service-channel.h"

#include "embedding/json-message-codec.h"
#include "embedding/method-reply.h"

#include <QPromise>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace movara::dataconnect {

namespace {

Transport *g_transport = nullptr;

/// The transport operations go through; a call before one is installed is a programming error.
Transport &installedTransport()
{
    if (!g_transport)
        throw std::logic_error("no relational database transport is installed");
    return *g_transport;
}

/// The sends held back while the operations are held.
struct Held {
    std::mutex mutex;
    // Read without the lock first: most operations come while nothing is held.
    std::atomic<bool> holding = false;
    std::vector<std::function<void()>> sends;
};

Held &held()
{
    // Never destroyed: a send still held at the process's end must not settle its future then.
    static Held &state = *new Held;
    return state;
}

/// The future of a send made on release, none when the operations are not held; it settles as the sent
/// operation's does.
template <typename T> std::optional<QFuture<T>> sentOnRelease(std::function<QFuture<T>()> send)
{
    Held &state = held();
    const std::lock_guard lock(state.mutex);
    if (!state.holding)
        return std::nullopt;
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    state.sends.push_back([promise, send = std::move(send)] {
        try {
            send().then([promise](QFuture<T> done) {
                try {
                    promise->addResult(settledValue(done));
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                promise->finish();
            });
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
        }
    });
    return promise->future();
}

} // namespace

namespace {

Json executeRequest(OperationKind kind, const std::string &operationName, const std::string &variablesText)
{
    return Json{{"operation", operationName},
                {"kind", kind == OperationKind::query ? "query" : "mutation"},
                {"variables", variablesText}};
}

/// Variables and data travel as JSON text, so that their objects keep their key order.
std::string answerTextOf(Json &reply)
{
    if (!reply.is_string())
        throw DecodingError({}, "The answer holds no data");
    return std::move(reply.get_ref<std::string &>());
}

template <typename T>
QFuture<T> asOperationError(QFuture<T> future)
{
    return future.onFailed([](const embedding::PlatformException &e) -> T {
        throw OperationError(e.code(), e.message(), e.details());
    });
}

} // namespace

QFuture<Json> ChannelTransport::execute(OperationKind kind, const std::string &operationName,
                                        const std::string &variablesText)
{
    // The answer is parsed where its reply is decoded, which for a large one is a worker, not the interface.
    return asOperationError(embedding::sendMethodCall<Json>(
        m_channel.messenger(), m_channel.name(), "execute",
        embedding::jsonCodec::encodeMethodCall("execute", executeRequest(kind, operationName, variablesText)),
        [](const uint8_t *data, size_t size) {
            Json reply = embedding::jsonCodec::decodeEnvelope(data, size);
            return parseAnswerText(answerTextOf(reply));
        }));
}

std::optional<QFuture<std::string>> ChannelTransport::executeText(OperationKind kind, const std::string &operationName,
                                                                  const std::string &variablesText)
{
    return asOperationError(m_channel.call("execute", executeRequest(kind, operationName, variablesText))
        .then([](QFuture<Json> done) {
            // The reply is this continuation's alone, so its text is moved out rather than copied.
            return answerTextOf(const_cast<Json &>(settledValue(done)));
        }));
}

std::shared_ptr<DataConnect> DataConnect::instanceFor(const ConnectorConfig &config)
{
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<DataConnect>> handles;
    const std::lock_guard lock(mutex);
    auto &handle = handles[{config.location, config.connector, config.serviceId}];
    if (!handle)
        handle = std::make_shared<DataConnect>(config);
    return handle;
}

void DataConnect::setTransport(Transport *transport)
{
    g_transport = transport;
}

void holdOperations()
{
    const std::lock_guard lock(held().mutex);
    held().holding = true;
}

void releaseOperations()
{
    std::vector<std::function<void()>> sends;
    {
        const std::lock_guard lock(held().mutex);
        held().holding = false;
        sends = std::exchange(held().sends, {});
    }
    // Sent outside the lock: a send that settles at once may ask for the next operation.
    for (const auto &send : sends)
        send();
}

QFuture<Json> DataConnect::execute(OperationKind kind, const std::string &operationName,
                                   const std::string &variablesText) const
{
    if (auto later = held().holding ? sentOnRelease<Json>([kind, operationName, variablesText] {
            return installedTransport().execute(kind, operationName, variablesText);
        }) : std::nullopt)
        return *later;
    return installedTransport().execute(kind, operationName, variablesText);
}

std::optional<QFuture<std::string>> DataConnect::executeText(OperationKind kind, const std::string &operationName,
                                                             const std::string &variablesText) const
{
    // Held, the answer comes as text all the same: from a transport without text, as its JSON value's.
    if (auto later = held().holding ? sentOnRelease<std::string>([kind, operationName, variablesText] {
            Transport &transport = installedTransport();
            if (auto text = transport.executeText(kind, operationName, variablesText))
                return *text;
            return transport.execute(kind, operationName, variablesText).then([](QFuture<Json> done) {
                return settledValue(done).dump();
            });
        }) : std::nullopt)
        return later;
    return installedTransport().executeText(kind, operationName, variablesText);
}

} // namespace movara::dataconnect
