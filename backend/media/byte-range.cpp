#include "backend/media/byte-range.h"

#include <charconv>
#include <optional>

namespace movara::backend::media {

namespace {

std::optional<uint64_t> decimal(std::string_view text)
{
    uint64_t value = 0;
    if (text.empty())
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

ByteRange byteRangeOf(std::string_view header, uint64_t size)
{
    constexpr std::string_view kUnit = "bytes=";
    if (header.substr(0, kUnit.size()) != kUnit)
        return {};
    const std::string_view spec = header.substr(kUnit.size());
    const size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos)
        return {};
    const std::string_view from = spec.substr(0, dash);
    const std::string_view to = spec.substr(dash + 1);
    if (from.empty()) {
        const auto suffix = decimal(to);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {ByteRange::Kind::unsatisfiable};
        return {ByteRange::Kind::part, *suffix >= size ? 0 : size - *suffix, size - 1};
    }
    const auto first = decimal(from);
    const auto last = to.empty() ? std::optional<uint64_t>(UINT64_MAX) : decimal(to);
    if (!first || !last || *last < *first)
        return {};
    if (*first >= size)
        return {ByteRange::Kind::unsatisfiable};
    return {ByteRange::Kind::part, *first, *last >= size ? size - 1 : *last};
}

} // namespace movara::backend::media
