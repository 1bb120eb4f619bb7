#include "embedding/json-method-call.h"

#include "embedding/error-envelope.h"
#include "embedding/json-message-codec.h"
#include "embedding/method-reply.h"

namespace movara::embedding {

QFuture<nlohmann::ordered_json> invokeJsonMethod(BinaryMessenger &messenger, const std::string &channel,
                                                 const std::string &method, const nlohmann::ordered_json &arguments)
{
    return sendMethodCall<nlohmann::ordered_json>(messenger, channel, method, jsonCodec::encodeMethodCall(method, arguments),
                                                  [](const uint8_t *data, size_t size) { return jsonCodec::decodeEnvelope(data, size); });
}

QFuture<JsonMethodReply> invokeJsonMethodForReply(BinaryMessenger &messenger, const std::string &channel,
                                                  const std::string &method, const nlohmann::ordered_json &arguments)
{
    return sendMethodCall<JsonMethodReply>(messenger, channel, method, jsonCodec::encodeMethodCall(method, arguments),
                                           [](const uint8_t *data, size_t size) {
                                               if (data[0] != 0)
                                                   return JsonMethodReply{{}, StandardMethodCodec::readErrorEnvelope(data, size)};
                                               return JsonMethodReply{jsonCodec::decodeEnvelope(data, size), std::nullopt};
                                           });
}

} // namespace movara::embedding
