#pragma once

// Decoding an answer straight from its JSON text into the generated records, without the JSON value in
// between. The text reader takes only the common forms (see AnswerReader) and the plain case of every
// field; whatever it does not take (an unusual form, a repeated key, a missing or mistyped field, a fault)
// sends the whole text through the general parser and the JSON readers instead, so that the records and the
// failures are always exactly theirs.

#include "sdk/answer-reader.h"
#include "sdk/answer-text.h"
#include "sdk/data-connect-values.h"

#include <bitset>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace movara::dataconnect {

/// The members of one record in the answer text, matched against the record's keys in declared order.
class AnswerMembers {
public:
    static constexpr size_t kMostKeys = 256;

    /// Opens the record's object; keys are the record's, in declared order (at most kMostKeys).
    AnswerMembers(AnswerReader &reader, std::span<const std::string_view> keys);
    /// The index among the keys of the next member, whose value comes next in the reader; -1 at the end of
    /// the record. A member of another key is read and dropped, as the JSON reader ignores it; a key that
    /// repeats is unusual.
    int next();
    /// Unusual unless every one of these keys was there.
    void requirePresent(std::initializer_list<int> indices) const;

private:
    AnswerReader &m_reader;
    std::span<const std::string_view> m_keys;
    /// The index the next member most likely has: the service writes the members in declared order.
    size_t m_expected = 0;
    std::bitset<kMostKeys> m_seen;
};

/// Reads a value of kind K from the text. A kind without a text reader of its own is read through its JSON
/// value, with the JSON reader's checks.
template <typename K>
struct TextReader {
    static typename K::Type read(AnswerReader &reader) { return K::read(reader.value()); }
};

template <>
struct TextReader<String> {
    static std::string read(AnswerReader &reader) { return reader.string(); }
};

template <>
struct TextReader<TimestampKind> {
    static Timestamp read(AnswerReader &reader) { return Timestamp::parse(reader.stringView()); }
};

template <>
struct TextReader<DateKind> {
    static Date read(AnswerReader &reader) { return Date::parse(reader.stringView()); }
};

template <typename Element>
struct TextReader<ListOf<Element>> {
    static typename ListOf<Element>::Type read(AnswerReader &reader)
    {
        typename ListOf<Element>::Type list;
        reader.beginArray();
        while (reader.nextElement())
            list.push_back(TextReader<Element>::read(reader));
        return list;
    }
};

/// How many rows a list whose first row took `first` bytes of the text, with `rest` bytes still to read, is
/// likely to hold in all, for a list of rows of `rowSize` bytes each: the rows of one answer are mostly alike in
/// length. None (0) when the list would take more than a few times the text's own size, as when the first row
/// is much shorter than those after it.
size_t likelyRowCount(size_t first, size_t rest, size_t rowSize);

/// A list of rows is read into room made for all of them after the first, so that they are not moved over
/// and over as the list grows; room much larger than the rows needed is given back.
template <typename Record>
struct TextReader<ListOf<RowOf<Record>>> {
    static std::vector<Record> read(AnswerReader &reader)
    {
        std::vector<Record> list;
        reader.beginArray();
        const size_t start = reader.remaining();
        while (reader.nextElement()) {
            list.push_back(Record::fromAnswer(reader));
            if (list.size() == 1)
                list.reserve(likelyRowCount(start - reader.remaining(), reader.remaining(), sizeof(Record)));
        }
        if (list.capacity() > 2 * list.size() + 16)
            list.shrink_to_fit();
        return list;
    }
};

template <typename Record>
struct TextReader<RowOf<Record>> {
    static Record read(AnswerReader &reader) { return Record::fromAnswer(reader); }
};

/// A non-null field's value; null is left to the JSON reader's failure.
template <typename K>
typename K::Type requiredText(AnswerReader &reader)
{
    if (reader.takeNull())
        throw AnswerReader::Unusual{};
    return TextReader<K>::read(reader);
}

/// A nullable field's value; null reads as absent.
template <typename K>
std::optional<typename K::Type> nullableText(AnswerReader &reader)
{
    if (reader.takeNull())
        return std::nullopt;
    return TextReader<K>::read(reader);
}

/// The record of an answer's data given as JSON text: the same value, or the same failure, as
/// Record::fromJson(parseAnswerText(text)).
template <typename Record>
Record decodeAnswerText(std::string_view text)
{
    try {
        AnswerReader reader(text);
        Record record = Record::fromAnswer(reader);
        reader.end();
        return record;
    } catch (const AnswerReader::Unusual &) {
    } catch (const DecodingError &) {
    }
    return Record::fromJson(parseAnswerText(text));
}

} // namespace movara::dataconnect
