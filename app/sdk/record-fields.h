#pragma once

// The one reader and writer of the generated records of the relational database's client. A record's fields
// table names each of its members once, with its key and its kind, in declared order; RecordFields reads the
// record from a result object or straight from the answer's text, writes it back and hashes it. The operations
// that answer with the same row shape share one row record; NamedRow reads it under each operation's name for it.

#include "sdk/answer-records.h"
#include "sdk/data-connect-values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace movara::dataconnect {

/// A text as a template argument: a member's key, a record's name.
template <size_t N>
struct FixedString {
    char text[N];
    constexpr FixedString(const char (&key)[N]) { std::copy_n(key, N, text); }
};

namespace detail {
template <typename Member>
struct MemberPointer;
template <typename R, typename T>
struct MemberPointer<T R::*> {
    using Record = R;
    using Type = T;
};
template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
} // namespace detail

/// One member of a record: its key, the kind K of its value and the member. A member that is an optional may be
/// missing or null in the answer and is then absent; any other must be there, not null.
template <FixedString Key, typename K, auto Member>
struct Field {
    using Kind = K;
    using Record = typename detail::MemberPointer<decltype(Member)>::Record;
    static constexpr const char *kKey = Key.text;
    static constexpr auto kMember = Member;
    static constexpr bool kRequired = !detail::kIsOptional<typename detail::MemberPointer<decltype(Member)>::Type>;
};

namespace detail {
// The readers and writers of one member, by its kind and type only: every member of the same kind shares them.
template <typename K, typename T>
void readMember(T &member, ResultFields &fields, const char *key)
{
    if constexpr (kIsOptional<T>)
        member = nullable<K>(fields, key);
    else
        member = required<K>(fields, key);
}

template <typename K, typename T>
void readMemberText(T &member, AnswerReader &reader)
{
    if constexpr (kIsOptional<T>)
        member = nullableText<K>(reader);
    else
        member = requiredText<K>(reader);
}

template <typename K, typename T>
void writeMember(Json &json, const char *key, const T &member)
{
    if constexpr (kIsOptional<T>)
        putIfPresent<K>(json, key, member);
    else
        json[key] = K::write(member);
}
} // namespace detail

/// The fields table of a record: its members in declared order, which is the order the service writes them in.
template <typename Record, typename... F>
struct RecordFields {
    static_assert(sizeof...(F) >= 1 && sizeof...(F) <= AnswerMembers::kMostKeys);
    static_assert((std::is_same_v<Record, typename F::Record> && ...));

    static Record read(ResultFields &fields)
    {
        Record record;
        (detail::readMember<typename F::Kind>(record.*F::kMember, fields, F::kKey), ...);
        return record;
    }

    /// The same read straight from the answer's text: each member's value is read by its key's index.
    static Record readAnswer(AnswerReader &reader)
    {
        static constexpr std::string_view kKeys[] = {F::kKey...};
        Record record;
        AnswerMembers members(reader, kKeys);
        for (int at = members.next(); at >= 0; at = members.next())
            readAt(record, reader, at, std::index_sequence_for<F...>());
        requirePresent(members, std::make_index_sequence<kRequired.size()>());
        return record;
    }

    static Json write(const Record &record)
    {
        Json json = Json::object();
        (detail::writeMember<typename F::Kind>(json, F::kKey, record.*F::kMember), ...);
        return json;
    }

    static size_t hash(const Record &record)
    {
        Hasher hasher;
        (hasher.add(record.*F::kMember), ...);
        return hasher.value();
    }

private:
    /// The indices of the members that must be there.
    static constexpr auto kRequired = [] {
        constexpr bool required[] = {F::kRequired...};
        std::array<int, (size_t(F::kRequired) + ...)> indices{};
        size_t at = 0;
        for (size_t index = 0; index < sizeof...(F); ++index)
            if (required[index])
                indices[at++] = int(index);
        return indices;
    }();

    template <size_t... I>
    static void readAt(Record &record, AnswerReader &reader, int at, std::index_sequence<I...>)
    {
        ((at == int(I) ? detail::readMemberText<typename F::Kind>(record.*F::kMember, reader) : void()), ...);
    }

    template <size_t... I>
    static void requirePresent(const AnswerMembers &members, std::index_sequence<I...>)
    {
        members.requirePresent({kRequired[I]...});
    }
};

/// Reads a record through its own fromFields.
template <typename Record>
struct OwnFields {
    static Record read(ResultFields &fields) { return Record::fromFields(fields); }
};

/// A row of a record that several operations share, read under the name its operation gives it, which a
/// failure to read it names ("This type is unimplemented: GetRoutineRoutines"). Fields reads its members: the
/// record's own reader, or for a row that holds rows a table that names those rows after the operation too.
template <FixedString Name, typename Record, typename Fields = OwnFields<Record>>
struct NamedRow {
    using Type = Record;
    static constexpr const char *kName = RowOf<Record>::kName;
    static Type read(const Json &value)
    {
        ResultFields fields(value, Name.text);
        return Fields::read(fields);
    }
    static Type read(Json &&value)
    {
        ResultFields fields(std::move(value), Name.text);
        return Fields::read(fields);
    }
    static Json write(const Type &value) { return value.toJson(); }
};

/// From the answer's text a named row is read as any row: a failure there is read again from the JSON value.
template <FixedString Name, typename Record, typename Fields>
struct TextReader<NamedRow<Name, Record, Fields>> : TextReader<RowOf<Record>> {};

template <FixedString Name, typename Record, typename Fields>
struct TextReader<ListOf<NamedRow<Name, Record, Fields>>> : TextReader<ListOf<RowOf<Record>>> {};

} // namespace movara::dataconnect
