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
    return m_channel.call("execute", Json{{"operation", operationName},
                                          {"kind", kind == OperationKind::query ? "query" : "mutation"},
                                          {"variables", variablesText}})
        .then([](const Json &reply) {
            // Variables and data travel as JSON text, so that their objects keep their key order.
            if (!reply.is_string())
                throw DecodingError({}, "The answer holds no data");
            return parseAnswerText(reply.get_ref<const std::string &>());
        })
        .onFailed([](const embedding::PlatformException &e) -> Json { throw OperationError(e.code(), e.message(), e.details()); });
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

} // namespace movara::dataconnect
