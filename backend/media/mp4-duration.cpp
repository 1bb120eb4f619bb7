#include "backend/media/mp4-duration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace movara::backend {

namespace {

uint64_t bigEndian(const unsigned char *bytes, int count)
{
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

struct Box {
    std::string type;
    uint64_t start = 0;
    uint64_t bodyStart = 0;
    uint64_t end = 0;
};

/// The box that starts at `at`, ending no later than `limit`; none when its header does not fit.
std::optional<Box> readBox(std::ifstream &in, uint64_t at, uint64_t limit)
{
    std::array<unsigned char, 16> header{};
    if (at + 8 > limit)
        return std::nullopt;
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char *>(header.data()), 8))
        return std::nullopt;
    Box box{std::string(reinterpret_cast<const char *>(header.data()) + 4, 4), at, at + 8, 0};
    uint64_t size = bigEndian(header.data(), 4);
    if (size == 1) {
        if (!in.read(reinterpret_cast<char *>(header.data() + 8), 8))
            return std::nullopt;
        size = bigEndian(header.data() + 8, 8);
        box.bodyStart = at + 16;
    } else if (size == 0) {
        size = limit - at;
    }
    if (size < box.bodyStart - at || at + size > limit)
        return std::nullopt;
    box.end = at + size;
    return box;
}

std::optional<Box> findChild(std::ifstream &in, uint64_t from, uint64_t limit, const char *type)
{
    for (uint64_t at = from; at < limit;) {
        const std::optional<Box> box = readBox(in, at, limit);
        if (!box || box->end <= at)
            return std::nullopt;
        if (box->type == type)
            return box;
        at = box->end;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> mp4DurationSeconds(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(file, error);
    if (!in || error)
        return std::nullopt;
    const std::optional<Box> movie = findChild(in, 0, length, "moov");
    const std::optional<Box> header = movie ? findChild(in, movie->bodyStart, movie->end, "mvhd") : std::nullopt;
    if (!header)
        return std::nullopt;
    // Version 0 keeps its times in 32 bits, version 1 in 64; the time scale counts ticks per second.
    std::array<unsigned char, 32> body{};
    in.clear();
    in.seekg(static_cast<std::streamoff>(header->bodyStart));
    const uint64_t available = header->end - header->bodyStart;
    if (available < 20 || !in.read(reinterpret_cast<char *>(body.data()), static_cast<std::streamsize>(std::min<uint64_t>(available, 32))))
        return std::nullopt;
    const bool wide = body[0] == 1;
    if (wide && available < 32)
        return std::nullopt;
    const uint64_t timescale = bigEndian(body.data() + (wide ? 20 : 12), 4);
    const uint64_t duration = wide ? bigEndian(body.data() + 24, 8) : bigEndian(body.data() + 16, 4);
    if (timescale == 0)
        return std::nullopt;
    return static_cast<double>(duration) / static_cast<double>(timescale);
}

} // namespace movara::backend
