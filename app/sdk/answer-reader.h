#pragma once

#include "models/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace movara::dataconnect {

/// Reads the JSON text of an operation's answer one value at a time, for a reader that decodes it straight
/// into records or builds its value in one pass. It takes only the common forms an answer is made of: plain
/// keys and texts (the short escapes included), integers and reals inside the 64-bit range, and nesting up to
/// 128 deep. Anything else, a fault included, throws Unusual: the text is then the general parser's, whose
/// value and failure stay the reference.
class AnswerReader {
public:
    /// What the reader leaves to the general parser; the text may well be valid.
    struct Unusual {};

    explicit AnswerReader(std::string_view text);

    /// The whole text as one value.
    Json document();
    /// The next value.
    Json value();
    /// Fails unless only white space is left.
    void end();

    /// Opens the object that must come next.
    void beginObject();
    /// The key of the open object's next member, its value next; false at the object's end, which closes it.
    /// The key lasts until the next text is read.
    bool nextMember(std::string_view &key);
    /// The same, for a reader that knows which key most likely comes: when it does, key is `likely` itself
    /// (the same view), found without reading the text's key apart. `likely` holds no quote and no backslash.
    bool nextMember(std::string_view &key, std::string_view likely);
    /// Opens the array that must come next.
    void beginArray();
    /// Whether the open array has another element, which comes next; false at its end, which closes it.
    bool nextElement();

    /// Takes a null if one comes next.
    bool takeNull();
    /// The text that must come next.
    std::string string();
    /// The same as a view that lasts until the next text is read: into the answer when the text holds no
    /// escape, else into a buffer of the reader.
    std::string_view stringView();
    /// How many bytes of the text are still to be read.
    size_t remaining() const { return size_t(m_end - m_at); }

    /// Where the reader stands, for a reader that may give up reading a value its own way and go back to read
    /// it as JSON instead.
    struct Mark {
        const char *at;
        int depth;
        bool first;
    };
    Mark mark() const { return {m_at, m_depth, m_first}; }
    void rewind(const Mark &mark)
    {
        m_at = mark.at;
        m_depth = mark.depth;
        m_first = mark.first;
    }
    /// The first byte of the value that comes next, white space skipped; Unusual at the end of the text.
    char peek() { return next(); }

private:
    void skipSpace();
    char next();
    bool close(char bracket);
    Json value(int depth);
    Json literal(std::string_view word, Json value);
    Json object(int depth);
    Json array(int depth);
    void skipUtf8Sequence();
    void escape(std::string &text);
    void skipDigits(bool required);
    Json number();
    template <typename T> T read(const char *start) const;

    const char *m_at;
    const char *m_end;
    /// How many objects and arrays are open; deeper than the limit is the general parser's.
    int m_depth = 0;
    /// Whether the innermost open object or array has given no member or element yet.
    bool m_first = false;
    std::string m_scratch;
    /// One members buffer per depth for the objects value() builds, made up front so that a buffer in use
    /// never moves.
    std::vector<std::vector<std::pair<std::string, Json>>> m_members;
    /// The same for the arrays it builds: each is made at its final size, not grown element by element.
    std::vector<std::vector<Json>> m_elements;
};

} // namespace movara::dataconnect
