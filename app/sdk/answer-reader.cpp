#include "sdk/answer-reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <system_error>
#include <utility>

namespace movara::dataconnect {

namespace {

/// Deeper than this the general parser, which keeps its own stack, takes over from the recursive reader.
constexpr int kDeepestRead = 128;

/// The bytes a text takes as they are: all but the quote, the backslash, control characters and the bytes of
/// UTF-8 sequences, which need a look of their own.
constexpr auto kPlainTextBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

} // namespace

AnswerReader::AnswerReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

Json AnswerReader::document()
{
    Json value = this->value(m_depth);
    end();
    return value;
}

Json AnswerReader::value()
{
    return value(m_depth);
}

void AnswerReader::end()
{
    skipSpace();
    if (m_at != m_end)
        throw Unusual{};
}

void AnswerReader::beginObject()
{
    if (next() != '{' || ++m_depth > kDeepestRead)
        throw Unusual{};
    ++m_at;
    m_first = true;
}

bool AnswerReader::nextMember(std::string_view &key)
{
    return nextMember(key, {});
}

bool AnswerReader::nextMember(std::string_view &key, std::string_view likely)
{
    if (m_first) {
        m_first = false;
        if (next() == '}')
            return close('}');
    } else {
        const char c = next();
        if (c == '}')
            return close('}');
        if (c != ',')
            throw Unusual{};
        ++m_at;
    }
    skipSpace();
    // The likely key as it stands between its quotes: the text holds just that key, with no escape in it.
    const size_t quoted = likely.size() + 2;
    if (!likely.empty() && size_t(m_end - m_at) > quoted && m_at[0] == '"' && m_at[quoted - 1] == '"'
        && std::memcmp(m_at + 1, likely.data(), likely.size()) == 0) {
        key = likely;
        m_at += quoted;
    } else {
        key = stringView();
    }
    if (next() != ':')
        throw Unusual{};
    ++m_at;
    return true;
}

void AnswerReader::beginArray()
{
    if (next() != '[' || ++m_depth > kDeepestRead)
        throw Unusual{};
    ++m_at;
    m_first = true;
}

bool AnswerReader::nextElement()
{
    const char c = next();
    if (c == ']')
        return close(']');
    if (m_first) {
        m_first = false;
        return true;
    }
    if (c != ',')
        throw Unusual{};
    ++m_at;
    return true;
}

bool AnswerReader::close(char bracket)
{
    if (*m_at != bracket)
        throw Unusual{};
    ++m_at;
    --m_depth;
    m_first = false;
    return false;
}

bool AnswerReader::takeNull()
{
    if (next() != 'n')
        return false;
    literal("null", nullptr);
    return true;
}

std::string AnswerReader::string()
{
    return std::string(stringView());
}

std::string_view AnswerReader::stringView()
{
    if (next() != '"')
        throw Unusual{};
    ++m_at;
    const char *const start = m_at;
    const char *run = m_at;
    bool escaped = false;
    for (;;) {
        while (m_at != m_end && kPlainTextBytes[static_cast<unsigned char>(*m_at)])
            ++m_at;
        if (m_at == m_end)
            throw Unusual{};
        const auto c = static_cast<unsigned char>(*m_at);
        if (c == '"') {
            if (!escaped) {
                const std::string_view text(start, size_t(m_at - start));
                ++m_at;
                return text;
            }
            m_scratch.append(run, m_at);
            ++m_at;
            return m_scratch;
        }
        if (c == '\\') {
            if (!escaped) {
                m_scratch.clear();
                escaped = true;
            }
            m_scratch.append(run, m_at);
            escape(m_scratch);
            run = m_at;
        } else if (c < 0x20) {
            throw Unusual{};
        } else {
            skipUtf8Sequence();
        }
    }
}

void AnswerReader::skipSpace()
{
    while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
        ++m_at;
}

/// The current character after white space; there must be one.
char AnswerReader::next()
{
    skipSpace();
    if (m_at == m_end)
        throw Unusual{};
    return *m_at;
}

Json AnswerReader::value(int depth)
{
    switch (next()) {
    case '{':
        return object(depth + 1);
    case '[':
        return array(depth + 1);
    case '"':
        return string();
    case 't':
        return literal("true", true);
    case 'f':
        return literal("false", false);
    case 'n':
        return literal("null", nullptr);
    default:
        return number();
    }
}

Json AnswerReader::literal(std::string_view word, Json value)
{
    if (size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
        throw Unusual{};
    m_at += word.size();
    return value;
}

Json AnswerReader::object(int depth)
{
    if (depth > kDeepestRead)
        throw Unusual{};
    // Made whole before any buffer is in use, so that none moves while an outer object fills its own.
    if (m_members.empty())
        m_members.resize(kDeepestRead + 1);
    ++m_at;
    auto &members = m_members[size_t(depth)];
    members.clear();
    // Which key lengths and ends the object has met: a key whose mark is new cannot repeat an earlier
    // one, so most keys skip the search for a repeat.
    uint64_t marks = 0;
    if (next() != '}') {
        for (;;) {
            std::string key = string();
            if (next() != ':')
                throw Unusual{};
            ++m_at;
            Json member = value(depth);
            // A repeated key keeps its first place and takes the last value, as the general parser does.
            const uint64_t mark = uint64_t(1) << ((key.size() * 7 + (key.empty() ? 0 : unsigned(key.back()))) & 63);
            auto same = members.end();
            if (marks & mark) {
                same = members.begin();
                while (same != members.end() && same->first != key)
                    ++same;
            }
            marks |= mark;
            if (same == members.end())
                members.emplace_back(std::move(key), std::move(member));
            else
                same->second = std::move(member);
            if (next() == '}')
                break;
            if (*m_at != ',')
                throw Unusual{};
            ++m_at;
        }
    }
    ++m_at;
    Json result = Json::object();
    auto &object = result.get_ref<Json::object_t &>();
    object.reserve(members.size());
    for (auto &[key, member] : members)
        object.Container::emplace_back(std::move(key), std::move(member));
    members.clear();
    return result;
}

Json AnswerReader::array(int depth)
{
    if (depth > kDeepestRead)
        throw Unusual{};
    if (m_elements.empty())
        m_elements.resize(kDeepestRead + 1);
    ++m_at;
    auto &elements = m_elements[size_t(depth)];
    elements.clear();
    if (next() != ']') {
        for (;;) {
            elements.push_back(value(depth));
            if (next() == ']')
                break;
            if (*m_at != ',')
                throw Unusual{};
            ++m_at;
        }
    }
    ++m_at;
    Json result = Json::array();
    auto &array = result.get_ref<Json::array_t &>();
    array.reserve(elements.size());
    std::move(elements.begin(), elements.end(), std::back_inserter(array));
    elements.clear();
    return result;
}

/// The bytes of one UTF-8 sequence starting at m_at (RFC 3629, as the general parser checks them).
void AnswerReader::skipUtf8Sequence()
{
    const auto lead = static_cast<unsigned char>(*m_at);
    int continuation = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        throw Unusual{};
    }
    if (m_end - m_at <= continuation)
        throw Unusual{};
    for (int i = 1; i <= continuation; ++i) {
        const auto byte = static_cast<unsigned char>(m_at[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
            throw Unusual{};
    }
    m_at += continuation + 1;
}

/// The escape at m_at ("\n" and its kind); "\u" is the general parser's.
void AnswerReader::escape(std::string &text)
{
    if (m_end - m_at < 2)
        throw Unusual{};
    const char kind = m_at[1];
    m_at += 2;
    switch (kind) {
    case '"':
    case '\\':
    case '/':
        text += kind;
        break;
    case 'b':
        text += '\b';
        break;
    case 'f':
        text += '\f';
        break;
    case 'n':
        text += '\n';
        break;
    case 'r':
        text += '\r';
        break;
    case 't':
        text += '\t';
        break;
    default:
        throw Unusual{};
    }
}

void AnswerReader::skipDigits(bool required)
{
    const char *start = m_at;
    while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
        ++m_at;
    if (required && m_at == start)
        throw Unusual{};
}

/// A number as the general parser reads it: an integer without a sign as unsigned, with one as signed,
/// anything with a fraction or an exponent as a real.
Json AnswerReader::number()
{
    const char *start = m_at;
    const bool negative = *m_at == '-';
    if (negative)
        ++m_at;
    if (m_at != m_end && *m_at == '0')
        ++m_at;
    else if (m_at != m_end && *m_at >= '1' && *m_at <= '9')
        skipDigits(true);
    else
        throw Unusual{};
    bool integral = true;
    if (m_at != m_end && *m_at == '.') {
        integral = false;
        ++m_at;
        skipDigits(true);
    }
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
        integral = false;
        ++m_at;
        if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        skipDigits(true);
    }
    if (integral && negative)
        return read<int64_t>(start);
    if (integral)
        return read<uint64_t>(start);
    const double real = read<double>(start);
    if (!std::isfinite(real))
        throw Unusual{};
    return real;
}

/// The number from start to m_at; one out of range is the general parser's.
template <typename T>
T AnswerReader::read(const char *start) const
{
    T value{};
    const auto [end, error] = std::from_chars(start, m_at, value);
    if (error != std::errc() || end != m_at)
        throw Unusual{};
    return value;
}

} // namespace movara::dataconnect
