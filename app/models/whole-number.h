#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace movara {

/// A whole number written as text: white space around it is ignored, then an optional sign and decimal
/// digits, or a hexadecimal number with the 0x prefix. None for anything else, or outside 64 bits.
std::optional<int64_t> parseWholeNumber(std::string_view text);

} // namespace movara
