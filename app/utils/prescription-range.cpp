#include "utils/prescription-range.h"

#include <charconv>
#include <vector>

namespace movara::prescription {

namespace {

std::vector<std::string> rangeParts(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', start)) {
        parts.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::optional<int64_t> wholeNumber(const std::string &text)
{
    int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

RangeCheck checkRange(const std::string &text)
{
    if (text.find('-') == std::string::npos)
        return RangeCheck::valid;
    const auto parts = rangeParts(text);
    if (parts.size() != 2)
        return RangeCheck::pattern;
    const auto first = wholeNumber(parts[0]), second = wholeNumber(parts[1]);
    if (!first || !second)
        return RangeCheck::pattern;
    return *first < *second ? RangeCheck::valid : RangeCheck::firstNumberNotSmaller;
}

bool readRange(const std::string &text, std::optional<int64_t> &min, std::optional<int64_t> &max)
{
    const auto parts = rangeParts(text);
    if (parts.size() == 1) {
        min = max = wholeNumber(text);
        return true;
    }
    if (parts.size() != 2)
        return false;
    min = wholeNumber(parts[0]);
    max = wholeNumber(parts[1]);
    return true;
}

} // namespace movara::prescription
