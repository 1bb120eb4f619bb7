#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace movara::embedding::StandardMethodCodec {

/// The method name that an encoded call starts with, read without touching its arguments, so that a receiver
/// can choose where to decode the rest; none when the bytes do not start with a whole text.
std::optional<std::string> methodNameOf(const uint8_t *data, size_t size);

} // namespace movara::embedding::StandardMethodCodec
