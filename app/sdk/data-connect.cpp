#include "sdk/data-connect.h"

#include "sdk/answer-text.h"
#include "sdk/data-connect-values.h"
#include "sdk/service-channel.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace movara::dataconnect {

namespace {

Transport *g_transport = nullptr;

} // namespace

QFuture<Json> ChannelTransport::execute(OperationKind kind, const std::string &operationName,
                                        const std::string &variablesText)
{
    return executeText(kind, operationName, variablesText)->then([](QFuture<std::string> answer) {
        return parseAnswerText(settledValue(answer));
    });
}

std::optional<QFuture<std::string>> ChannelTransport::executeText(OperationKind kind, const std::string &operationName,
                                                                  const std::string &variablesText)
{
    return m_channel.call("execute", Json{{"operation", operationName},
                                          {"kind", kind == OperationKind::query ? "query" : "mutation"},
                                          {"variables", variablesText}})
        .then([](QFuture<Json> done) {
            // Variables and data travel as JSON text, so that their objects keep their key order. The reply
            // is this continuation's alone, so its text is moved out rather than copied.
            Json &reply = const_cast<Json &>(settledValue(done));
            if (!reply.is_string())
                throw DecodingError({}, "The answer holds no data");
            return std::move(reply.get_ref<std::string &>());
        })
        .onFailed([](const embedding::PlatformException &e) -> std::string {
            throw OperationError(e.code(), e.message(), e.details());
        });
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

QFuture<Json> DataConnect::execute(OperationKind kind, const std::string &operationName,
                                   const std::string &variablesText) const
{
    if (!g_transport)
        throw std::logic_error("no relational database transport is installed");
    return g_transport->execute(kind, operationName, variablesText);
}

std::optional<QFuture<std::string>> DataConnect::executeText(OperationKind kind, const std::string &operationName,
                                                             const std::string &variablesText) const
{
    if (!g_transport)
        throw std::logic_error("no relational database transport is installed");
    return g_transport->executeText(kind, operationName, variablesText);
}

} // namespace movara::dataconnect
