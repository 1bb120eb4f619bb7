#include "embedding/standard-method-codec.h"

#include "embedding/error-envelope.h"
#include "embedding/standard-message-codec.h"

namespace movara::embedding {

PlatformException::PlatformException(std::string code, std::optional<std::string> message, EncodableValue details)
    : std::runtime_error(code + (message ? ": " + *message : std::string())), m_code(std::move(code)),
      m_message(std::move(message)), m_details(std::move(details))
{
}

namespace StandardMethodCodec {

namespace {
constexpr uint8_t kSuccess = 0;
constexpr uint8_t kError = 1;
} // namespace

std::vector<uint8_t> encodeMethodCall(const MethodCall &call)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    StandardMessageCodec::writeValue(writer, EncodableValue(call.method));
    StandardMessageCodec::writeValue(writer, call.arguments);
    return bytes;
}

MethodCall decodeMethodCall(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    EncodableValue name = StandardMessageCodec::readValue(reader);
    const auto *method = name.getIf<std::string>();
    if (!method)
        throw MessageCodecError("method call without a method name");
    MethodCall call{*method, {}};
    if (!reader.atEnd())
        call.arguments = StandardMessageCodec::readValue(reader);
    if (!reader.atEnd())
        throw MessageCodecError("unexpected bytes after the method call");
    return call;
}

std::vector<uint8_t> encodeSuccessEnvelope(const EncodableValue &result)
{
    std::vector<uint8_t> bytes{kSuccess};
    ByteWriter writer(bytes);
    StandardMessageCodec::writeValue(writer, result);
    return bytes;
}

std::vector<uint8_t> encodeErrorEnvelope(const std::string &code, const std::optional<std::string> &message,
                                         const EncodableValue &details)
{
    std::vector<uint8_t> bytes{kError};
    ByteWriter writer(bytes);
    StandardMessageCodec::writeValue(writer, EncodableValue(code));
    StandardMessageCodec::writeValue(writer, message ? EncodableValue(*message) : EncodableValue());
    StandardMessageCodec::writeValue(writer, details);
    return bytes;
}

EncodableValue decodeEnvelope(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    const uint8_t flag = reader.readByte();
    if (flag == kSuccess) {
        EncodableValue value = StandardMessageCodec::readValue(reader);
        if (!reader.atEnd())
            throw MessageCodecError("unexpected bytes after the reply");
        return value;
    }
    if (flag != kError)
        throw MessageCodecError("reply is neither a success nor an error envelope");
    throw readErrorEnvelope(data, size);
}

PlatformException readErrorEnvelope(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    if (reader.readByte() != kError)
        throw MessageCodecError("reply is not an error envelope");
    EncodableValue code = StandardMessageCodec::readValue(reader);
    EncodableValue message = StandardMessageCodec::readValue(reader);
    EncodableValue details = StandardMessageCodec::readValue(reader);
    const auto *codeText = code.getIf<std::string>();
    if (!codeText || !(message.isNull() || message.getIf<std::string>()) || !reader.atEnd())
        throw MessageCodecError("malformed error envelope");
    std::optional<std::string> messageText;
    if (const auto *m = message.getIf<std::string>())
        messageText = *m;
    return PlatformException(*codeText, messageText, details);
}

} // namespace StandardMethodCodec

} // namespace movara::embedding
