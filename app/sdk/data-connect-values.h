#pragma once

// The value kinds of the relational database's operations and their wire forms. The generated client names
// a kind per variable and per result field; every reader and writer lives here, once.
//
// - Reading is strict: a required field that is missing, null or of another JSON type fails the whole answer
//   with DecodingError; a nullable field that is missing or null reads as absent.
// - An Int is read from a JSON integer, from a real cut toward zero (the service sends its numbers as reals:
//   5.0 is 5, 12.7 is 12, -2.7 is -2), or from a text holding a decimal integer; a non-finite or
//   out-of-range number fails instead of being converted with an undefined result.
// - A Timestamp travels as RFC 3339 text; a text with an impossible date or time fails rather than being
//   carried into the next month or day (month 13, hour 25, offset 99:99). A leap second ("23:59:60") fails
//   too: an instant in seconds since the epoch has no place for it.
// - A Date travels as "yyyy-MM-dd" text; an impossible calendar date fails both ways.
// - Writing is strict too: a Float that is not a finite number has no JSON form, and silently sending null
//   would clear the value instead, so it fails the variables with EncodingError.

#include "models/json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace movara::dataconnect {

class AnswerReader;

/// An answer of an operation could not be read into its records.
class DecodingError : public std::runtime_error {
public:
    DecodingError(std::string key, const std::string &what) : std::runtime_error(what), m_key(std::move(key)) {}
    /// The result key whose value failed; empty when the failure is not tied to one key.
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};

/// Variables could not be written to their wire form.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An instant in UTC: whole seconds since the epoch and the nanoseconds within that second.
struct Timestamp {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;

    /// Reads RFC 3339 date-time text ("2024-03-01T10:20:30.5+01:00"); fails with DecodingError
    /// "Invalid Date provided!" on any other text, an impossible date or time included, and on a leap second.
    static Timestamp parse(std::string_view text);
    /// "YYYY-MM-DDThh:mm:ss" then ".000Z" for a whole second, else the nine digits of the nanoseconds and "Z".
    std::string toString() const;

    bool operator==(const Timestamp &) const = default;
};

/// A calendar date without a time of day.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// Reads "yyyy-MM-dd"; fails with DecodingError "Invalid Date provided!" on any other text and on a day
    /// that the month does not have.
    static Date parse(std::string_view text);
    /// "yyyy-MM-dd"; fails with EncodingError for a day that the month does not have or a year outside 0 to 9999.
    std::string toString() const;

    bool operator==(const Date &) const = default;
};

// The kinds. Each names its C++ type, its schema name (used in failures), a reader and a writer.
struct String {
    using Type = std::string;
    static constexpr const char *kName = "String";
    static Type read(const Json &value);
    /// The text moved out of the value.
    static Type read(Json &&value);
    static Json write(const Type &value) { return value; }
};

struct Int {
    using Type = int64_t;
    static constexpr const char *kName = "Int";
    static Type read(const Json &value);
    static Json write(Type value) { return value; }
};

struct Float {
    using Type = double;
    static constexpr const char *kName = "Float";
    static Type read(const Json &value);
    /// Fails with EncodingError for NaN and the infinities.
    static Json write(Type value);
};

struct Boolean {
    using Type = bool;
    static constexpr const char *kName = "Boolean";
    static Type read(const Json &value);
    static Json write(Type value) { return value; }
};

struct TimestampKind {
    using Type = Timestamp;
    static constexpr const char *kName = "Timestamp";
    static Type read(const Json &value);
    static Json write(const Type &value) { return value.toString(); }
};

struct DateKind {
    using Type = Date;
    static constexpr const char *kName = "Date";
    static Type read(const Json &value);
    static Json write(const Type &value) { return value.toString(); }
};

/// Any JSON value, passed through unchanged both ways.
struct Any {
    using Type = Json;
    static constexpr const char *kName = "Any";
    static Type read(const Json &value) { return value; }
    static Type read(Json &&value) { return std::move(value); }
    static Json write(const Type &value) { return value; }
};

template <typename Element>
struct ListOf {
    using Type = std::vector<typename Element::Type>;
    static constexpr const char *kName = "List";
    static Type read(const Json &value)
    {
        if (!value.is_array())
            throw DecodingError({}, std::string("This type is unimplemented: ") + kName);
        Type list;
        list.reserve(value.size());
        for (const Json &element : value)
            list.push_back(Element::read(element));
        return list;
    }
    /// The same with each element moved out of the value.
    static Type read(Json &&value)
    {
        if (!value.is_array())
            throw DecodingError({}, std::string("This type is unimplemented: ") + kName);
        Type list;
        list.reserve(value.size());
        // Each element is let go of as soon as it is read, while it is still in the cache, and the memory it
        // held serves the next ones; a list's answer is otherwise kept whole until the decoding ends.
        for (Json &element : value.get_ref<Json::array_t &>()) {
            list.push_back(Element::read(std::move(element)));
            element = nullptr;
        }
        return list;
    }
    static Json write(const Type &value)
    {
        Json list = Json::array();
        for (const auto &element : value)
            list.push_back(Element::write(element));
        return list;
    }
};

/// A nested record of a result; Record has fromJson and toJson.
template <typename Record>
struct RowOf {
    using Type = Record;
    static constexpr const char *kName = "Row";
    static Type read(const Json &value) { return Record::fromJson(value); }
    static Type read(Json &&value) { return Record::fromJson(std::move(value)); }
    static Json write(const Type &value) { return value.toJson(); }
};

/// Fails unless json is an object: every data and row record is read from one.
void requireObject(const Json &json, const char *record);

/// The members of a result object as a record's reader asks for them. The reader asks in declared order,
/// which is the order the service writes them in, so each look-up tries the member after the last one found
/// before it searches the whole object: a row of forty keys is read in one pass instead of forty.
class ResultFields {
public:
    /// Fails unless json is an object, naming the record; the values read are copies.
    ResultFields(const Json &json, const char *record);
    /// The same on an answer that is the reader's to take apart: texts, lists and rows are moved out of it.
    ResultFields(Json &&json, const char *record);
    /// The value under the key; null when the key is missing.
    const Json *find(std::string_view key);
    /// Whether a value found may be moved from.
    bool takesValues() const { return m_takesValues; }

private:
    /// A key's bit in m_keyMarks.
    static uint64_t keyMark(std::string_view key);

    const Json::object_t *m_object;
    size_t m_next = 0;
    /// The marks of the object's keys: a key whose mark is missing is not there, so a field the service left
    /// out (it writes no null members) is known absent without comparing it with every key of the row.
    uint64_t m_keyMarks = 0;
    bool m_takesValues = false;
};

namespace detail {
template <typename K> typename K::Type readField(const ResultFields &fields, const Json &value, const char *key)
{
    try {
        // A value of fields that take their values is the reader's own: see the constructor's object.
        if (fields.takesValues())
            return K::read(std::move(const_cast<Json &>(value)));
        return K::read(value);
    } catch (const DecodingError &e) {
        throw DecodingError(e.key().empty() ? std::string(key) : key + std::string(".") + e.key(), e.what());
    }
}
} // namespace detail

/// The value of a non-null result field; missing, null or mistyped fails the decoding.
template <typename K>
typename K::Type required(ResultFields &fields, const char *key)
{
    const Json *value = fields.find(key);
    if (!value || value->is_null())
        throw DecodingError(key, std::string("This type is unimplemented: ") + K::kName);
    return detail::readField<K>(fields, *value, key);
}

/// The value of a nullable result field; missing or null reads as absent, a mistyped value fails.
template <typename K>
std::optional<typename K::Type> nullable(ResultFields &fields, const char *key)
{
    const Json *value = fields.find(key);
    if (!value || value->is_null())
        return std::nullopt;
    return detail::readField<K>(fields, *value, key);
}

/// The same on an object read for one field alone.
template <typename K>
typename K::Type required(const Json &object, const char *key)
{
    ResultFields fields(object, "Object");
    return required<K>(fields, key);
}

template <typename K>
std::optional<typename K::Type> nullable(const Json &object, const char *key)
{
    ResultFields fields(object, "Object");
    return nullable<K>(fields, key);
}

/// Writes a nullable field only when it has a value: an absent field leaves its key out, never null.
template <typename K>
void putIfPresent(Json &object, const char *key, const std::optional<typename K::Type> &value)
{
    if (value)
        object[key] = K::write(*value);
}

/// The holder of an optional variable: unset until a setter stores a value (possibly none, sent as null);
/// it never becomes unset again. Builders share their holders with the variables records they make.
template <typename K>
class OptionalVariable {
public:
    void set(std::optional<typename K::Type> value)
    {
        m_isSet = true;
        m_value = std::move(value);
    }
    bool isSet() const { return m_isSet; }
    const std::optional<typename K::Type> &value() const { return m_value; }
    /// The wire value of a set holder: the value, or null when it was set to none.
    Json toJson() const { return m_value ? K::write(*m_value) : Json(nullptr); }

private:
    bool m_isSet = false;
    std::optional<typename K::Type> m_value;
};

template <typename K>
using Holder = std::shared_ptr<OptionalVariable<K>>;

template <typename K>
Holder<K> unsetHolder()
{
    return std::make_shared<OptionalVariable<K>>();
}

/// Writes an optional variable only when its holder is set: an unset one sends no key at all.
template <typename K>
void putIfSet(Json &object, const char *key, const Holder<K> &holder)
{
    if (holder->isSet())
        object[key] = holder->toJson();
}

/// Combines the hashes of a record's fields in order. Holders hash by identity, as they compare.
class Hasher {
public:
    template <typename T>
    Hasher &add(const T &value)
    {
        combine(hashOf(value));
        return *this;
    }
    size_t value() const { return m_hash; }

private:
    void combine(size_t hash) { m_hash ^= hash + 0x9e3779b97f4a7c15ULL + (m_hash << 6) + (m_hash >> 2); }

    static size_t hashOf(const Json &value) { return std::hash<Json>{}(value); }
    static size_t hashOf(const Timestamp &value)
    {
        return std::hash<int64_t>{}(value.seconds) * 31 + std::hash<int32_t>{}(value.nanoseconds);
    }
    static size_t hashOf(const Date &value)
    {
        return std::hash<int64_t>{}((int64_t(value.year) * 16 + value.month) * 32 + value.day);
    }
    template <typename T>
    static size_t hashOf(const std::shared_ptr<T> &holder)
    {
        return std::hash<const void *>{}(holder.get());
    }
    template <typename T>
    static size_t hashOf(const std::optional<T> &value)
    {
        return value ? hashOf(*value) : size_t(0x5bd1e995);
    }
    template <typename T>
    static size_t hashOf(const std::vector<T> &list)
    {
        Hasher hasher;
        for (const auto &element : list)
            hasher.add(element);
        return hasher.value();
    }
    template <typename T>
    static size_t hashOf(const T &value)
    {
        if constexpr (requires { value.hashCode(); })
            return value.hashCode();
        else
            return std::hash<T>{}(value);
    }

    size_t m_hash = 0;
};

} // namespace movara::dataconnect
