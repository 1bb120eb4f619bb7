#include "backend/dataconnect/stored-document-text.h"

#include "backend/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace movara::backend::dataconnect {

namespace {

/// What the direct writer leaves to the parser.
struct LeftToTheDocumentParser {};

/// Stored lists and values are flat or nearly so; deeper ones are the parser's, which watches the depth.
constexpr int kDeepestWritten = 16;

/// Keys of one object told apart here; an object with more is the parser's.
constexpr size_t kMostKeys = 16;

/// Digits of an integer that surely fits 64 bits signed and unsigned alike.
constexpr size_t kLongestPlainInteger = 18;

class StoredDocumentWriter {
public:
    StoredDocumentWriter(std::string &out, std::string_view text)
        : m_out(out), m_at(text.data()), m_end(text.data() + text.size())
    {
    }

    void document()
    {
        value(0);
        skipSpace();
        if (m_at != m_end)
            throw LeftToTheDocumentParser{};
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    char next()
    {
        skipSpace();
        if (m_at == m_end)
            throw LeftToTheDocumentParser{};
        return *m_at;
    }

    void value(int depth)
    {
        switch (next()) {
        case '{':
            object(depth + 1);
            break;
        case '[':
            array(depth + 1);
            break;
        case '"':
            string();
            break;
        case 't':
            literal("true");
            break;
        case 'f':
            literal("false");
            break;
        case 'n':
            literal("null");
            break;
        default:
            number();
        }
    }

    void literal(std::string_view word)
    {
        if (size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            throw LeftToTheDocumentParser{};
        m_out += word;
        m_at += word.size();
    }

    void object(int depth)
    {
        enter('{', depth);
        // A repeated key keeps its first place and takes the last value when parsed: that is the parser's.
        std::array<std::string_view, kMostKeys> keys;
        size_t keyCount = 0;
        elements('}', [&] {
            if (next() != '"' || keyCount == kMostKeys)
                throw LeftToTheDocumentParser{};
            const std::string_view key = string();
            for (size_t i = 0; i < keyCount; ++i)
                if (keys[i] == key)
                    throw LeftToTheDocumentParser{};
            keys[keyCount++] = key;
            if (next() != ':')
                throw LeftToTheDocumentParser{};
            ++m_at;
            m_out += ':';
            value(depth);
        });
    }

    void array(int depth)
    {
        enter('[', depth);
        elements(']', [&] { value(depth); });
    }

    /// The opening bracket of an object or array at m_at.
    void enter(char open, int depth)
    {
        if (depth > kDeepestWritten)
            throw LeftToTheDocumentParser{};
        ++m_at;
        m_out += open;
    }

    /// The members or elements up to the closing bracket, each written by element, and the commas between.
    template <typename Element>
    void elements(char close, Element &&element)
    {
        if (next() != close) {
            for (;;) {
                element();
                if (next() == close)
                    break;
                if (*m_at != ',')
                    throw LeftToTheDocumentParser{};
                ++m_at;
                m_out += ',';
            }
        }
        ++m_at;
        m_out += close;
    }

    /// A text of printable ASCII without escapes, which the writer writes as it stands; its content.
    std::string_view string()
    {
        const char *start = m_at++;
        while (m_at != m_end && *m_at != '"') {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c >= 0x80 || c == '\\')
                throw LeftToTheDocumentParser{};
            ++m_at;
        }
        if (m_at == m_end)
            throw LeftToTheDocumentParser{};
        ++m_at;
        m_out.append(start, m_at);
        return {start + 1, size_t(m_at - start - 2)};
    }

    size_t digits()
    {
        const char *start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return size_t(m_at - start);
    }

    /// An integer is copied; "-0" (which reads as 0), a long one and a real are the writer's to spell.
    void number()
    {
        const char *start = m_at;
        const bool negative = *m_at == '-';
        if (negative)
            ++m_at;
        const char *first = m_at;
        const size_t whole = digits();
        if (whole == 0 || (whole > 1 && *first == '0'))
            throw LeftToTheDocumentParser{};
        bool integral = true;
        if (m_at != m_end && *m_at == '.') {
            integral = false;
            ++m_at;
            if (digits() == 0)
                throw LeftToTheDocumentParser{};
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            integral = false;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (digits() == 0)
                throw LeftToTheDocumentParser{};
        }
        if (integral) {
            if (whole > kLongestPlainInteger || (negative && *first == '0'))
                throw LeftToTheDocumentParser{};
            m_out.append(start, m_at);
            return;
        }
        // Read correctly rounded, as the parser reads a real, and written as the writer writes one; a real
        // out of range (which the parser makes infinite or flushes) is the parser's.
        double real = 0;
        const auto [end, error] = std::from_chars(start, m_at, real);
        if (error != std::errc() || end != m_at || !std::isfinite(real))
            throw LeftToTheDocumentParser{};
        appendJsonReal(m_out, real);
    }

    std::string &m_out;
    const char *m_at;
    const char *m_end;
};

} // namespace

void appendJsonReal(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The JSON writer's own conversion, into a buffer of the size its writer uses.
    std::array<char, 64> digits;
    const char *end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), size_t(end - digits.data()));
}

bool appendStoredDocument(std::string &out, std::string_view stored)
{
    const size_t before = out.size();
    try {
        StoredDocumentWriter(out, stored).document();
        return true;
    } catch (const LeftToTheDocumentParser &) {
        out.resize(before);
        return false;
    }
}

} // namespace movara::backend::dataconnect
