#include "backend/media/media-signing.h"

#include "backend/backend-error.h"

#include <sodium.h>

#include <array>

namespace movara::backend::media {

namespace {

void mediaSigningInit()
{
    if (sodium_init() < 0)
        throw BackendError(errorCodes::internal, "the crypto library could not start");
}

std::string mediaSigningHex(const unsigned char *bytes, size_t size)
{
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

} // namespace

std::string sha256Hex(std::string_view text)
{
    mediaSigningInit();
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char *>(text.data()), text.size());
    return mediaSigningHex(digest.data(), digest.size());
}

std::string tusSignature(std::string_view libraryId, std::string_view libraryKey, int64_t expires,
                         std::string_view videoId)
{
    std::string text;
    text.append(libraryId).append(libraryKey).append(std::to_string(expires)).append(videoId);
    return sha256Hex(text);
}

std::string hmacHex(std::string_view secret, std::string_view message)
{
    mediaSigningInit();
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(secret.data()), secret.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(message.data()), message.size());
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256_final(&state, mac.data());
    return mediaSigningHex(mac.data(), mac.size());
}

bool sameSignature(std::string_view a, std::string_view b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomSecretHex()
{
    mediaSigningInit();
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return mediaSigningHex(bytes.data(), bytes.size());
}

std::string randomUuid()
{
    mediaSigningInit();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    const std::string hex = mediaSigningHex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-"
        + hex.substr(20);
}

} // namespace movara::backend::media
