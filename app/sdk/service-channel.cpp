#include "sdk/service-channel.h"

#include "embedding/encodable-json.h"
#include "embedding/method-channel.h"

namespace movara {

QFuture<Json> ServiceChannel::call(const std::string &method, const Json &arguments) const
{
    return embedding::MethodChannel(m_messenger, m_name)
        .invokeMethod(method, embedding::jsonToEncodable(arguments))
        .then([](const embedding::EncodableValue &reply) { return embedding::encodableToJson(reply); });
}

QFuture<void> ServiceChannel::send(const std::string &method, const Json &arguments) const
{
    return call(method, arguments).then([](const Json &) {});
}

} // namespace movara
