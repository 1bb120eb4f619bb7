#pragma once

#include "embedding/encodable-value.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::embedding {

struct MethodCall {
    std::string method;
    EncodableValue arguments;
};

/// A failure that a channel's other side answered with: a code, an optional message and details.
class PlatformException : public std::runtime_error {
public:
    PlatformException(std::string code, std::optional<std::string> message = {}, EncodableValue details = {});
    const std::string &code() const { return m_code; }
    const std::optional<std::string> &message() const { return m_message; }
    const EncodableValue &details() const { return m_details; }

private:
    std::string m_code;
    std::optional<std::string> m_message;
    EncodableValue m_details;
};

/// Raised when a method has no handler on the other side (the reply was empty).
class MissingPluginException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Method calls and their reply envelopes over the standard message encoding.
namespace StandardMethodCodec {

std::vector<uint8_t> encodeMethodCall(const MethodCall &call);
MethodCall decodeMethodCall(const uint8_t *data, size_t size);

std::vector<uint8_t> encodeSuccessEnvelope(const EncodableValue &result);
std::vector<uint8_t> encodeErrorEnvelope(const std::string &code, const std::optional<std::string> &message,
                                         const EncodableValue &details);
/// The value of a success envelope; an error envelope is thrown as PlatformException.
EncodableValue decodeEnvelope(const uint8_t *data, size_t size);

} // namespace StandardMethodCodec

} // namespace movara::embedding
