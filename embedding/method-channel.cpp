#include "embedding/method-channel.h"

#include "embedding/method-reply.h"
#include "embedding/standard-message-codec.h"

#include <QPromise>

namespace movara::embedding {

void MethodResult::success(const EncodableValue &value) const
{
    m_reply.send(StandardMethodCodec::encodeSuccessEnvelope(value));
}

void MethodResult::error(const std::string &code, const std::optional<std::string> &message,
                         const EncodableValue &details) const
{
    m_reply.send(StandardMethodCodec::encodeErrorEnvelope(code, message, details));
}

void MethodResult::sendEnvelope(const std::vector<uint8_t> &envelope) const
{
    m_reply.send(envelope);
}

void MethodResult::notImplemented() const
{
    m_reply.send(nullptr, 0);
}

QFuture<EncodableValue> MethodChannel::invokeMethod(const std::string &method, const EncodableValue &arguments) const
{
    return sendMethodCall<EncodableValue>(m_messenger, m_name, method, StandardMethodCodec::encodeMethodCall({method, arguments}),
                                          [](const uint8_t *data, size_t size) { return StandardMethodCodec::decodeEnvelope(data, size); });
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const
{
    if (!handler) {
        m_messenger.setMessageHandler(m_name, {});
        return;
    }
    m_messenger.setMessageHandler(m_name, [handler = std::move(handler)](const uint8_t *data, size_t size,
                                                                          const ReplySender &reply) {
        MethodResult result(reply);
        MethodCall call;
        try {
            call = StandardMethodCodec::decodeMethodCall(data, size);
        } catch (const MessageCodecError &e) {
            result.error("invalid-argument", e.what());
            return;
        }
        try {
            handler(call, result);
        } catch (const std::exception &e) {
            result.error("internal", e.what());
        } catch (...) {
            result.error("internal", "the handler failed");
        }
    });
}

} // namespace movara::embedding
