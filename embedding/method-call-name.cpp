#include "embedding/method-call-name.h"

#include "embedding/standard-message-codec.h"

namespace movara::embedding::StandardMethodCodec {

std::optional<std::string> methodNameOf(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    try {
        if (size == 0 || reader.readByte() != StandardMessageCodec::String)
            return std::nullopt;
        const size_t length = reader.readSize();
        if (length > reader.remaining())
            return std::nullopt;
        std::string name(length, '\0');
        reader.readBytes(name.data(), length);
        return name;
    } catch (const MessageCodecError &) {
        return std::nullopt;
    }
}

} // namespace movara::embedding::StandardMethodCodec
