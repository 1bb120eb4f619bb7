#pragma once

#include "embedding/standard-method-codec.h"

#include <cstddef>
#include <cstdint>

namespace movara::embedding::StandardMethodCodec {

/// The failure an error envelope carries, read without raising it (a malformed one still throws
/// MessageCodecError): for callers that take a failure as an answer.
PlatformException readErrorEnvelope(const uint8_t *data, size_t size);

} // namespace movara::embedding::StandardMethodCodec
