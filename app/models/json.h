#pragma once

// The JSON conventions of every record:
// - JSON is nlohmann::ordered_json behind the alias Json: key order is kept, and integers and reals stay
//   distinct (a record that writes 60 writes 60, one that writes 60.0 writes a real).
// - Reading: an absent key or null gives no value; a value of the wrong JSON type fails the whole record
//   with JsonTypeError; numbers of any kind are accepted, and integer fields truncate reals toward zero;
//   a required key that is absent (or null) fails the read.
// - Writing: a key is written only when its field has a value, except required keys; a required key whose
//   field was never set fails the writer with FieldNotSetError.
// - A record's plain keys (read, defaulted, written back in order) are named once, in its FieldTable, and read
//   and written by readFields() and writeFields(); hand-written code is left for keys with migrations or
//   conversions that a table cannot say.
// - Recursive records (behaviours in behaviours, exercises in groups) hold a NestingGuard while they read
//   their children, so a document nested deeper than kMaxNesting levels fails the read instead of the stack.
// - A value that a record keeps as it stands (keep(), optJsonObject()) and JSON text that a record parses
//   (parse()) may be nested at most kMaxDepth levels: copying, writing and comparing such a value recurse, so
//   a deeper one fails the read with JsonTypeError before anything recurses over it.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara {

using Json = nlohmann::ordered_json;

/// A record could not be read: a key holds the wrong JSON type, or a required key is missing.
class JsonTypeError : public std::runtime_error {
public:
    JsonTypeError(std::string key, const std::string &what);
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};

/// A writer needs a field that was never set.
class FieldNotSetError : public std::logic_error {
public:
    explicit FieldNotSetError(std::string_view key);
};

namespace json {

/// The deepest nesting of recursive records that a read accepts.
inline constexpr int kMaxNesting = 64;

/// Marks one level of a recursive read; the level past kMaxNesting fails with JsonTypeError under key.
class NestingGuard {
public:
    explicit NestingGuard(std::string_view key);
    ~NestingGuard();
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;
};

/// The deepest nesting of objects and arrays in a value that a read keeps or parses; the channel codec accepts
/// the same depth.
inline constexpr int kMaxDepth = 256;

/// Whether value holds more than limit objects and arrays inside each other; walks without recursion.
bool nestedDeeperThan(const Json &value, int limit = kMaxDepth);
/// A copy of a value that a record keeps as it stands; one nested deeper than kMaxDepth fails with
/// JsonTypeError under key.
Json keep(const Json &value, std::string_view key);
/// Parses JSON text without recursion; text that is not JSON, or nested deeper than kMaxDepth, fails with
/// JsonTypeError under key.
Json parse(std::string_view text, std::string_view key);

/// The value under key, or null when the key is absent or null. Fails when j is not an object.
const Json *find(const Json &j, std::string_view key);

std::optional<std::string> optString(const Json &j, std::string_view key);
std::optional<bool> optBool(const Json &j, std::string_view key);
/// Any JSON number; a real is truncated toward zero.
std::optional<int64_t> optInt(const Json &j, std::string_view key);
std::optional<double> optDouble(const Json &j, std::string_view key);
/// An object or array value, checked for its type.
const Json *optObject(const Json &j, std::string_view key);
const Json *optArray(const Json &j, std::string_view key);
std::optional<std::vector<std::string>> optStringList(const Json &j, std::string_view key);
/// A list of strings kept as a set: a repeated string counts once, at its first place.
std::optional<std::vector<std::string>> optStringSet(const Json &j, std::string_view key);
std::optional<std::map<std::string, std::string>> optStringMap(const Json &j, std::string_view key);
/// An object whose every value is a number, truncated toward zero.
std::optional<std::map<std::string, int64_t>> optIntMap(const Json &j, std::string_view key);
/// A string-keyed object of string lists, in stored order.
using StringListMap = std::vector<std::pair<std::string, std::vector<std::string>>>;
/// An object whose every value must be a list of strings.
std::optional<StringListMap> optStringListMap(const Json &j, std::string_view key);
Json stringListMapToJson(const StringListMap &map);
/// A copy of an object value, kept unchanged (as keep() copies it).
std::optional<Json> optJsonObject(const Json &j, std::string_view key);

std::string reqString(const Json &j, std::string_view key);
std::vector<std::string> reqStringList(const Json &j, std::string_view key);
int64_t reqInt(const Json &j, std::string_view key);
double reqDouble(const Json &j, std::string_view key);
bool reqBool(const Json &j, std::string_view key);

/// Converts one element value (not a key) with the same rules.
std::string asString(const Json &value, std::string_view context);
bool asBool(const Json &value, std::string_view context);
std::vector<std::string> asStringList(const Json &value, std::string_view context);
/// The value itself, checked to be an object.
const Json &asObject(const Json &value, std::string_view context);
int64_t asInt(const Json &value, std::string_view context);
double asDouble(const Json &value, std::string_view context);
/// The entries of an object whose keys are none of ownKeys, in stored order and unchanged: what a record
/// carries for a newer peer without knowing it.
Json unknownEntries(const Json &j, std::span<const std::string_view> ownKeys);
/// Puts carried entries back into a written record: a key already written keeps its place and takes the
/// carried value, the others follow in their stored order.
void putUnknownEntries(Json &j, const Json &entries);

/// A value as a log line shows it: a string as it stands, anything else as JSON text, "null" for none.
std::string logText(const Json *value);

/// Reads a list of records, each an object read with T::fromJson; any bad element fails the whole list.
template <typename T> std::optional<std::vector<T>> optList(const Json &j, std::string_view key)
{
    const Json *array = optArray(j, key);
    if (!array)
        return std::nullopt;
    std::vector<T> out;
    out.reserve(array->size());
    for (const Json &element : *array) {
        if (!element.is_object())
            throw JsonTypeError(std::string(key), std::string("expected a list of objects, found an element of ") + element.type_name());
        out.push_back(T::fromJson(element));
    }
    return out;
}

/// Reads a required list of records; absent or null fails the read.
template <typename T> std::vector<T> reqList(const Json &j, std::string_view key)
{
    auto list = optList<T>(j, key);
    if (!list)
        throw JsonTypeError(std::string(key), "required key is missing");
    return std::move(*list);
}

/// Reads a nested record with T::fromJson when the key holds an object.
template <typename T> std::optional<T> optRecord(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    return T::fromJson(*object);
}

/// Reads a required nested record; absent or null fails the read.
template <typename T> T reqRecord(const Json &j, std::string_view key)
{
    auto record = optRecord<T>(j, key);
    if (!record)
        throw JsonTypeError(std::string(key), "required key is missing");
    return std::move(*record);
}

/// The value of a field that must have been set, for writers of required keys.
template <typename T> const T &requireSet(const std::optional<T> &value, std::string_view key)
{
    if (!value)
        throw FieldNotSetError(key);
    return *value;
}

/// Writes a required key; fails when its field was never set.
template <typename T> void putRequired(Json &j, std::string_view key, const std::optional<T> &value)
{
    j[std::string(key)] = requireSet(value, key);
}

/// A string-keyed object of values of one kind, in stored order.
template <typename T> using OrderedMap = std::vector<std::pair<std::string, T>>;

/// A string-keyed object of records, in stored order.
template <typename T> using RecordMap = OrderedMap<T>;

/// A string-keyed object whose every value is converted with convert(value, key), which fails on a value of
/// the wrong kind (null included); keys keep their stored order.
template <typename T, typename Convert>
std::optional<OrderedMap<T>> optMapOf(const Json &j, std::string_view key, Convert convert)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    OrderedMap<T> out;
    out.reserve(object->size());
    for (const auto &[name, value] : object->items())
        out.emplace_back(name, convert(value, key));
    return out;
}

/// Writes a map of values as an object, each value through write, only when present.
template <typename T, typename Write>
void putMapOf(Json &j, std::string_view key, const std::optional<OrderedMap<T>> &map, Write write)
{
    if (!map)
        return;
    Json object = Json::object();
    for (const auto &[name, value] : *map)
        object[name] = write(value);
    j[std::string(key)] = std::move(object);
}

/// Writes a map of plain values (numbers, texts, flags, lists of text) as an object, only when present.
template <typename T> void putMap(Json &j, std::string_view key, const std::optional<OrderedMap<T>> &map)
{
    putMapOf(j, key, map, [](const T &value) { return Json(value); });
}

/// Replaces the value stored under name in its place, or adds it at the end.
template <typename T> void setEntry(OrderedMap<T> &map, std::string_view name, T value)
{
    for (auto &[key, stored] : map)
        if (key == name) {
            stored = std::move(value);
            return;
        }
    map.emplace_back(std::string(name), std::move(value));
}

/// The value stored under name, or none.
template <typename T> const T *entry(const OrderedMap<T> &map, std::string_view name)
{
    for (const auto &[key, value] : map)
        if (key == name)
            return &value;
    return nullptr;
}

template <typename T> T *entry(OrderedMap<T> &map, std::string_view name)
{
    return const_cast<T *>(entry(std::as_const(map), name));
}

/// A string-keyed object of records, in stored order; every value must be an object.
template <typename T> std::optional<RecordMap<T>> optRecordMap(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    RecordMap<T> out;
    for (const auto &[name, value] : object->items()) {
        if (!value.is_object())
            throw JsonTypeError(std::string(key), std::string("expected an object, found ") + value.type_name());
        out.emplace_back(name, T::fromJson(value));
    }
    return out;
}

/// Reads a required map of records; absent or null fails the read.
template <typename T> RecordMap<T> reqRecordMap(const Json &j, std::string_view key)
{
    auto map = optRecordMap<T>(j, key);
    if (!map)
        throw JsonTypeError(std::string(key), "required key is missing");
    return std::move(*map);
}

/// Writes a map of records as an object.
template <typename T> void putRecordMap(Json &j, std::string_view key, const RecordMap<T> &map)
{
    Json object = Json::object();
    for (const auto &[name, value] : map)
        object[name] = value.toJson();
    j[std::string(key)] = std::move(object);
}

/// Writes a map of records as an object, only when present.
template <typename T> void putRecordMap(Json &j, std::string_view key, const std::optional<RecordMap<T>> &map)
{
    if (map)
        putRecordMap(j, key, *map);
}

/// Writes the value only when it is present.
template <typename T> void put(Json &j, std::string_view key, const std::optional<T> &value)
{
    if (value)
        j[std::string(key)] = *value;
}

/// Writes a list of records, each with toJson(), only when present.
template <typename T> void putList(Json &j, std::string_view key, const std::optional<std::vector<T>> &values)
{
    if (!values)
        return;
    Json array = Json::array();
    for (const T &value : *values)
        array.push_back(value.toJson());
    j[std::string(key)] = std::move(array);
}

/// Writes a nested record with toJson() only when present.
template <typename T> void putRecord(Json &j, std::string_view key, const std::optional<T> &value)
{
    if (value)
        j[std::string(key)] = value->toJson();
}

} // namespace json

/// An enumeration's wire strings: one row per value.
template <typename E> struct WireName {
    E value;
    const char *wire;
};

template <typename E, size_t N> std::optional<E> enumFromWire(const WireName<E> (&table)[N], std::string_view wire)
{
    for (const auto &row : table)
        if (wire == row.wire)
            return row.value;
    return std::nullopt;
}

template <typename E, size_t N> const char *enumToWire(const WireName<E> (&table)[N], E value)
{
    for (const auto &row : table)
        if (row.value == value)
            return row.wire;
    throw std::logic_error("enumeration value without a wire string");
}

/// The wire strings of a table joined by ", ", for messages that list the supported values.
template <typename E, size_t N> std::string wireNames(const WireName<E> (&table)[N])
{
    std::string names;
    for (const auto &row : table)
        names += (names.empty() ? "" : ", ") + std::string(row.wire);
    return names;
}

namespace json {

/// Reads an enumeration by its wire string; a text that is none of them fails the read, naming the value and
/// the supported ones.
template <typename E, size_t N> std::optional<E> optEnum(const Json &j, std::string_view key, const WireName<E> (&table)[N])
{
    const auto wire = optString(j, key);
    if (!wire)
        return std::nullopt;
    if (const auto value = enumFromWire(table, *wire))
        return value;
    throw JsonTypeError(std::string(key), "unsupported value \"" + *wire + "\"; supported values: " + wireNames(table));
}

/// As optEnum, and an absent or null value fails the read too.
template <typename E, size_t N> E reqEnum(const Json &j, std::string_view key, const WireName<E> (&table)[N])
{
    if (!find(j, key))
        throw JsonTypeError(std::string(key), "required key is missing");
    return *optEnum(j, key, table);
}

/// Writes an enumeration as its wire string, only when present.
template <typename E, size_t N> void putEnum(Json &j, std::string_view key, const std::optional<E> &value, const WireName<E> (&table)[N])
{
    if (value)
        j[std::string(key)] = enumToWire(table, *value);
}

} // namespace json

namespace json {

template <typename V> struct IsVector : std::false_type {};
template <typename V> struct IsVector<std::vector<V>> : std::true_type {};
template <typename V> struct IsRecordMap : std::false_type {};
template <typename V> struct IsRecordMap<RecordMap<V>> : std::true_type {};

/// A type with its own JSON reader and writer.
template <typename V>
concept JsonRecord = requires(const Json &j, const V &value) {
    { V::fromJson(j) } -> std::convertible_to<V>;
    { value.toJson() } -> std::convertible_to<Json>;
};

/// A list of such records.
template <typename V>
concept JsonRecordList = IsVector<V>::value && JsonRecord<typename V::value_type>;

/// Reads a value of a field's type under key by the conventions above; none when absent or null.
template <typename V> std::optional<V> readValue(const Json &j, std::string_view key)
{
    if constexpr (std::is_same_v<V, std::string>)
        return optString(j, key);
    else if constexpr (std::is_same_v<V, bool>)
        return optBool(j, key);
    else if constexpr (std::is_integral_v<V>) {
        const auto value = optInt(j, key);
        return value ? std::optional<V>(static_cast<V>(*value)) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<V>)
        return optDouble(j, key);
    else if constexpr (std::is_same_v<V, std::vector<std::string>>)
        return optStringList(j, key);
    else if constexpr (std::is_same_v<V, std::map<std::string, std::string>>)
        return optStringMap(j, key);
    else if constexpr (std::is_same_v<V, std::map<std::string, int64_t>>)
        return optIntMap(j, key);
    else if constexpr (std::is_same_v<V, StringListMap>)
        return optStringListMap(j, key);
    else if constexpr (std::is_same_v<V, Json>)
        return optJsonObject(j, key);
    else if constexpr (IsRecordMap<V>::value)
        return optRecordMap<typename V::value_type::second_type>(j, key);
    else if constexpr (IsVector<V>::value)
        return optList<typename V::value_type>(j, key);
    else
        return optRecord<V>(j, key);
}

/// The JSON form of a field's value.
template <typename V> Json writeValue(const V &value)
{
    if constexpr (JsonRecord<V>) {
        return value.toJson();
    } else if constexpr (std::is_same_v<V, StringListMap>) {
        return stringListMapToJson(value);
    } else if constexpr (IsRecordMap<V>::value) {
        Json object = Json::object();
        for (const auto &[name, element] : value)
            object[name] = element.toJson();
        return object;
    } else if constexpr (JsonRecordList<V>) {
        Json array = Json::array();
        for (const auto &element : value)
            array.push_back(element.toJson());
        return array;
    } else {
        return Json(value);
    }
}

template <typename V> struct Unwrapped {
    using type = V;
};
template <typename V> struct Unwrapped<std::optional<V>> {
    using type = V;
};

/// One key of a record: how it is read into its member and written from it. Built by field() and required().
template <typename Record> class Field {
public:
    template <typename Spec>
        requires requires(const Spec &spec, const Json &j, Json &out, Record &r) {
            spec.read(j, r);
            spec.write(out, r);
        }
    Field(Spec spec) // NOLINT: every field() row converts to the record's table
        : key(spec.key), m_read([spec](const Json &j, Record &r) { spec.read(j, r); }),
          m_write([spec](Json &j, const Record &r) { spec.write(j, r); })
    {
    }

    std::string_view key;
    void read(const Json &j, Record &record) const { m_read(j, record); }
    void write(Json &j, const Record &record) const { m_write(j, record); }

private:
    std::function<void(const Json &, Record &)> m_read;
    std::function<void(Json &, const Record &)> m_write;
};

/// A record's plain keys in written order.
template <typename Record> using FieldTable = std::vector<Field<Record>>;

/// A member read by the conventions of its type, or by a converting Reader, and written as its type is
/// written, or by a converting Writer. An optional member is written only when set, unless it is required; a
/// plain member keeps its constructed default when the key is absent and is always written.
template <typename Owner, typename Member, typename Reader, typename Writer = std::nullptr_t> struct FieldSpec {
    using Value = typename Unwrapped<Member>::type;
    static constexpr bool kOptional = !std::is_same_v<Value, Member>;

    const char *key;
    Member Owner::*member;
    Reader reader;
    bool isRequired;
    Writer writer = nullptr;

    std::optional<Value> readOptional(const Json &j) const
    {
        if constexpr (std::is_same_v<Reader, std::nullptr_t>)
            return readValue<Value>(j, key);
        else if constexpr (std::is_invocable_v<Reader, const Json *>)
            return reader(find(j, key));
        else
            return reader(j, key);
    }

    void read(const Json &j, Owner &record) const
    {
        auto value = readOptional(j);
        if (!value && isRequired)
            throw JsonTypeError(key, "required key is missing");
        if constexpr (kOptional)
            record.*member = std::move(value);
        else if (value)
            record.*member = std::move(*value);
    }

    Json written(const Value &value) const
    {
        if constexpr (std::is_same_v<Writer, std::nullptr_t>)
            return writeValue(value);
        else
            return writer(value);
    }

    void write(Json &j, const Owner &record) const { writeMember(j, record.*member); }

    /// Writes value, the member's own or what a getter gives in its place.
    template <typename V> void writeMember(Json &j, const V &value) const
    {
        if constexpr (requires { value.has_value(); }) {
            if (value)
                j[key] = written(*value);
            else if (isRequired)
                throw FieldNotSetError(key);
        } else {
            j[key] = written(value);
        }
    }
};

/// A field whose written value comes from a getter of the record (a localised text, say) instead of its
/// member; read as the member is read.
template <typename Spec, typename Getter> struct GetterFieldSpec {
    const char *key;
    Spec spec;
    Getter getter;

    template <typename Record> void read(const Json &j, Record &record) const { spec.read(j, record); }
    template <typename Record> void write(Json &j, const Record &record) const
    {
        spec.writeMember(j, (record.*getter)());
    }
};

/// A key that the table names and places, read and written by hand: a migration or a conversion that no
/// field() can say.
template <typename Owner> struct CustomFieldSpec {
    const char *key;
    void (*reader)(const Json &, Owner &);
    void (*writer)(Json &, const Owner &);

    void read(const Json &j, Owner &record) const { reader(j, record); }
    void write(Json &j, const Owner &record) const { writer(j, record); }
};

/// An enumeration member read and written by its wire strings.
template <typename Owner, typename E, size_t N> struct EnumFieldSpec {
    const char *key;
    std::optional<E> Owner::*member;
    const WireName<E> (*table)[N];
    bool isRequired;

    void read(const Json &j, Owner &record) const
    {
        record.*member = isRequired ? std::optional(reqEnum(j, key, *table)) : optEnum(j, key, *table);
    }
    void write(Json &j, const Owner &record) const
    {
        if (isRequired)
            requireSet(record.*member, key);
        putEnum(j, key, record.*member, *table);
    }
};

/// A key read into member by the conventions of its type.
template <typename Owner, typename Member> FieldSpec<Owner, Member, std::nullptr_t> field(const char *key, Member Owner::*member)
{
    return {key, member, nullptr, false};
}

/// A key read by reader: a converting reader of the stored value (const Json *, none when absent or null), or a
/// reader of the key in the record (const Json &, key), such as optStringSet.
template <typename Owner, typename Member, typename Reader>
    requires std::is_invocable_v<Reader, const Json *> || std::is_invocable_v<Reader, const Json &, std::string_view>
FieldSpec<Owner, Member, Reader> field(const char *key, Member Owner::*member, Reader reader)
{
    return {key, member, reader, false};
}

/// A key read by a converting reader (as above) and written by a converting writer of the member's value.
template <typename Owner, typename Member, typename Reader, typename Writer>
    requires(std::is_invocable_v<Reader, const Json *> || std::is_invocable_v<Reader, const Json &, std::string_view>)
    && std::is_invocable_r_v<Json, Writer, const typename Unwrapped<Member>::type &>
FieldSpec<Owner, Member, Reader, Writer> field(const char *key, Member Owner::*member, Reader reader, Writer writer)
{
    return {key, member, reader, false, writer};
}

/// The same field, written from getter (a member function of the record) instead of its member.
template <typename Spec, typename Getter> GetterFieldSpec<Spec, Getter> writtenFrom(Spec spec, Getter getter)
{
    return {spec.key, spec, getter};
}

/// A key that is read but never written back, such as a value that only the hosted services may change.
template <typename Spec> struct ReadOnlyFieldSpec {
    const char *key;
    Spec spec;

    template <typename Record> void read(const Json &j, Record &record) const { spec.read(j, record); }
    template <typename Record> void write(Json &, const Record &) const {}
};

template <typename Spec> ReadOnlyFieldSpec<Spec> readOnly(Spec spec)
{
    return {spec.key, spec};
}

/// A field that takes fallback when its key is absent or null, so the record always holds a value.
template <typename Spec, typename V> struct DefaultedFieldSpec {
    const char *key;
    Spec spec;
    V fallback;

    template <typename Record> void read(const Json &j, Record &record) const
    {
        spec.read(j, record);
        auto &member = record.*(spec.member);
        if (!member)
            member = fallback;
    }
    template <typename Record> void write(Json &j, const Record &record) const { spec.write(j, record); }
};

template <typename Spec, typename V> DefaultedFieldSpec<Spec, V> orDefault(Spec spec, V fallback)
{
    return {spec.key, spec, std::move(fallback)};
}

/// A key read and written by hand.
template <typename Owner>
CustomFieldSpec<Owner> custom(const char *key, void (*reader)(const Json &, Owner &), void (*writer)(Json &, const Owner &))
{
    return {key, reader, writer};
}

/// An enumeration key, read and written by its wire strings.
template <typename Owner, typename E, size_t N>
EnumFieldSpec<Owner, E, N> field(const char *key, std::optional<E> Owner::*member, const WireName<E> (&table)[N])
{
    return {key, member, &table, false};
}

/// A key whose absence fails the read, and whose unset member fails the writer.
template <typename Owner, typename Member> FieldSpec<Owner, Member, std::nullptr_t> required(const char *key, Member Owner::*member)
{
    return {key, member, nullptr, true};
}

template <typename Owner, typename E, size_t N>
EnumFieldSpec<Owner, E, N> required(const char *key, std::optional<E> Owner::*member, const WireName<E> (&table)[N])
{
    return {key, member, &table, true};
}

/// Whether a row of table has key.
template <typename Record> bool namesKey(const FieldTable<Record> &table, std::string_view key)
{
    for (const auto &row : table)
        if (row.key == key)
            return true;
    return false;
}

/// Sets every member of the table from j.
template <typename Record> void readFields(const Json &j, Record &record, const FieldTable<Record> &table)
{
    for (const auto &row : table)
        row.read(j, record);
}

/// Writes every key of the table in its order.
template <typename Record> void writeFields(Json &j, const Record &record, const FieldTable<Record> &table)
{
    for (const auto &row : table)
        row.write(j, record);
}

/// Writes every key of the table in its order but those named.
template <typename Record>
void writeFieldsExcept(Json &j, const Record &record, const FieldTable<Record> &table,
                       std::initializer_list<std::string_view> skipped)
{
    for (const auto &row : table)
        if (std::find(skipped.begin(), skipped.end(), row.key) == skipped.end())
            row.write(j, record);
}

/// The reader of a record that is all plain keys: its table, Record::kFields, over a default-built record.
template <typename Record> Record fromFields(const Json &j)
{
    Record record;
    readFields(j, record, Record::kFields);
    return record;
}

/// The writer of a record that is all plain keys.
template <typename Record> Json toFields(const Record &record)
{
    Json j = Json::object();
    writeFields(j, record, Record::kFields);
    return j;
}

} // namespace json

} // namespace movara
