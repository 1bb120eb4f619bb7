#pragma once

#include <string>
#include <string_view>

namespace movara {

/// The SHA-1 digest of a text in lower-case hexadecimal, as the records' content hashes are stored. A digest of
/// our own keeps a cryptography library, and its start-up cost, out of the App for this one content hash.
std::string sha1Hex(std::string_view text);

} // namespace movara
