#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace movara::backend::media {

/// Lower-case hexadecimal SHA-256 of the text.
std::string sha256Hex(std::string_view text);

/// The signature of a resumable video upload: the SHA-256 of the library id, the library's key, the expiry
/// (decimal Unix seconds) and the video id, joined without separators.
std::string tusSignature(std::string_view libraryId, std::string_view libraryKey, int64_t expires,
                         std::string_view videoId);

/// Lower-case hexadecimal HMAC-SHA-256 of the message under the secret.
std::string hmacHex(std::string_view secret, std::string_view message);

/// Compares two signatures in time that does not depend on where they differ.
bool sameSignature(std::string_view a, std::string_view b);

/// A fresh random secret of 32 bytes as hexadecimal text.
std::string randomSecretHex();
/// A fresh random identifier in the form of a version-4 UUID.
std::string randomUuid();

} // namespace movara::backend::media
