#include "models/unique-id.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#if defined(__linux__)
#include <sys/random.h>
#endif

namespace movara {

namespace {

constexpr size_t kIdBytes = 16;

/// Random bytes from the system's entropy source; ids must not repeat across processes.
void fillFromEntropy(uint8_t *bytes, size_t count)
{
#if defined(__linux__)
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got > 0)
            filled += static_cast<size_t>(got);
        else if (got < 0 && errno != EINTR)
            break;
    }
    if (filled == count)
        return;
#endif
    thread_local std::random_device entropy;
    for (size_t i = 0; i < count; i += 4) {
        const uint32_t word = entropy();
        for (size_t k = 0; k < 4 && i + k < count; ++k)
            bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
}

/// The next id's bytes. The source is read in blocks per thread: reading it once per id made it the cost of
/// loading a thread's messages, each of which is built with an id first. Bytes handed out leave the block.
/// (The App starts other programs by fork and exec only, so no copy of a block outlives the exec.)
std::array<uint8_t, kIdBytes> nextIdBytes()
{
    thread_local std::array<uint8_t, 64 * kIdBytes> block;
    thread_local size_t used = block.size();
    if (used == block.size()) {
        fillFromEntropy(block.data(), block.size());
        used = 0;
    }
    std::array<uint8_t, kIdBytes> bytes{};
    std::memcpy(bytes.data(), block.data() + used, kIdBytes);
    std::memset(block.data() + used, 0, kIdBytes);
    used += kIdBytes;
    return bytes;
}

} // namespace

std::string generateUniqueId()
{
    std::array<uint8_t, kIdBytes> bytes = nextIdBytes();
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0f]);
    }
    return out;
}

} // namespace movara
