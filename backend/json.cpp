#include "backend/json.h"

#include "backend/backend-error.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace movara::backend {

namespace {

/// Whether no container of the text opens at the given depth or deeper, counting brackets outside strings as
/// the parser meets them up to the first fault. A shallow text then parses the same without watching the
/// depth, which costs a callback per value.
bool staysAbove(std::string_view text, int depth)
{
    // A text shorter than the depth cannot even open that many containers.
    if (text.size() <= size_t(depth))
        return true;
    // Fewer opening brackets in all than the depth, strings included, cannot nest that deep: most texts are
    // told by this count alone, which runs several times faster than following the strings.
    size_t brackets = 0;
    for (const char c : text)
        brackets += size_t(c == '[') + size_t(c == '{');
    if (brackets <= size_t(depth))
        return true;
    int open = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open >= depth + 1)
                return false;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return true;
}

/// Whether text is UTF-8 as the JSON writer accepts it (RFC 3629: no overlong forms, no surrogates, nothing
/// past U+10FFFF).
bool isUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) {
            ++p;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else
            return false;
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char next = p[i];
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
        }
        p += more + 1;
    }
    return true;
}

/// Past the bytes at the start of [at, end) that a JSON string holds as they are and that are ASCII: eight at a
/// time while there are eight, then one by one.
const char *pastPlainAscii(const char *at, const char *end)
{
    constexpr uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    const auto hasZeroByte = [](uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    while (end - at >= 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        // A control character, a quote, a backslash or a byte outside ASCII somewhere in the word (read as
        // little-endian): the lowest mark is the first such byte, marks above it may be false.
        const uint64_t marks = ((word - 0x20 * kOnes) | word | hasZeroByte(word ^ ('"' * kOnes))
                                | hasZeroByte(word ^ ('\\' * kOnes)))
                               & kHighs;
        if (marks) {
            if constexpr (std::endian::native == std::endian::little)
                return at + std::countr_zero(marks) / 8;
            break;
        }
        at += 8;
    }
    while (at != end) {
        const auto u = static_cast<unsigned char>(*at);
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\')
            break;
        ++at;
    }
    return at;
}

} // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const char *at = text.data(), *const end = at + text.size();
    const char *run = at;
    at = pastPlainAscii(at, end);
    if (at == end) {
        // Most texts are written as they stand: quoted in one go.
        const size_t before = out.size();
        out.resize(before + text.size() + 2);
        char *to = out.data() + before;
        *to = '"';
        if (!text.empty())
            std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        return;
    }
    bool ascii = true;
    out += '"';
    while (at != end) {
        const auto u = static_cast<unsigned char>(*at);
        if (u >= 0x20 && u != '"' && u != '\\') {
            ascii = ascii && u < 0x80;
            at = pastPlainAscii(at + 1, end);
            continue;
        }
        out.append(run, at);
        run = ++at;
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
        at = pastPlainAscii(at, end);
    }
    out.append(run, end);
    out += '"';
    // The writer refuses what is not UTF-8; let it say so in its own words.
    if (!ascii && !isUtf8(text))
        (void)Json(std::string(text)).dump();
}

Json parseBoundedText(std::string_view text, const std::string &code)
{
    if (staysAbove(text, kMaxDocumentDepth))
        return Json::parse(text);
    return Json::parse(text, [&code](int depth, Json::parse_event_t event, Json &) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDocumentDepth)
            throw BackendError(code, "JSON data is nested deeper than " + std::to_string(kMaxDocumentDepth) + " levels");
        return true;
    });
}

Json parseDocumentText(std::string_view text)
{
    return parseBoundedText(text, "internal");
}

void toParsedForm(Json &data)
{
    // Without recursion, as deep data must not overflow the stack here either.
    std::vector<Json *> pending{&data};
    while (!pending.empty()) {
        Json &value = *pending.back();
        pending.pop_back();
        switch (value.type()) {
        case Json::value_t::object:
        case Json::value_t::array:
            for (Json &child : value)
                pending.push_back(&child);
            break;
        case Json::value_t::number_integer:
            if (const auto number = value.get<int64_t>(); number >= 0)
                value = uint64_t(number);
            break;
        case Json::value_t::number_float:
            if (!std::isfinite(value.get<double>()))
                value = nullptr;
            break;
        case Json::value_t::binary:
            // Written as a map of its bytes and subtype, and read back as that map.
            value = Json::parse(value.dump());
            break;
        default:
            break;
        }
    }
}

} // namespace movara::backend
