#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

// moc reads this header through the router's QObjects and cannot parse concepts.
#ifndef Q_MOC_RUN
#include <concepts>
#endif

namespace movara {

struct RouteData;

/// The typed arguments with which a page is opened. Records compare field by field, hash as the
/// exclusive or of their fields' hashes and print as "Class{field: value, ...}".
class RouteArgs {
public:
    virtual ~RouteArgs() = default;
    virtual const char *className() const = 0;
    virtual bool equals(const RouteArgs &other) const = 0;
    virtual std::size_t hash() const = 0;
    virtual std::string toString() const = 0;

    friend bool operator==(const RouteArgs &a, const RouteArgs &b) { return a.equals(b); }
};

/// One field of an argument record: its name in the text form and where it lives.
template <typename Record, typename T> struct ArgField {
    const char *name;
    T Record::*member;
};
// Spelled out because not every compiler deduces an aggregate's template arguments from its initialiser.
template <typename Record, typename T> ArgField(const char *, T Record::*) -> ArgField<Record, T>;

#ifndef Q_MOC_RUN
namespace route_args {

template <typename T> struct IsCallback : std::false_type {};
template <typename R, typename... A> struct IsCallback<std::function<R(A...)>> : std::true_type {};

template <typename T> struct IsSet : std::false_type {};
template <typename T, typename... R> struct IsSet<std::set<T, R...>> : std::true_type {};
template <typename T, typename... R> struct IsSet<std::unordered_set<T, R...>> : std::true_type {};

template <typename T> struct IsList : std::false_type {};
template <typename T, typename... R> struct IsList<std::vector<T, R...>> : std::true_type {};

template <typename T> struct IsMap : std::false_type {};
template <typename K, typename V, typename... R> struct IsMap<std::map<K, V, R...>> : std::true_type {};

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T> struct IsShared : std::false_type {};
template <typename T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <typename T> concept Hashable = requires(const T &value) { std::hash<T>{}(value); };
template <typename T> concept Printable = requires(std::ostream &out, const T &value) { out << value; };

/// Callbacks take no part in equality; a shared model record or state holder compares by its own
/// equality where it has one, else by identity.
template <typename T> bool fieldEquals(const T &a, const T &b)
{
    if constexpr (IsCallback<T>::value) {
        return true;
    } else if constexpr (IsShared<T>::value) {
        using Pointee = typename T::element_type;
        if constexpr (std::equality_comparable<Pointee>)
            return a == b || (a && b && *a == *b);
        else
            return a == b;
    } else {
        return a == b;
    }
}

template <typename T> std::size_t fieldHash(const T &value)
{
    if constexpr (IsCallback<T>::value) {
        return 0;
    } else if constexpr (IsOptional<T>::value) {
        return value ? fieldHash(*value) : 0;
    } else if constexpr (IsSet<T>::value) {
        // Exclusive or keeps the hash independent of the order in which the set was filled.
        std::size_t combined = 0;
        for (const auto &element : value)
            combined ^= fieldHash(element);
        return combined;
    } else if constexpr (IsMap<T>::value) {
        std::size_t combined = 0;
        for (const auto &[key, element] : value)
            combined ^= fieldHash(key) * 31 + fieldHash(element);
        return combined;
    } else if constexpr (IsList<T>::value) {
        std::size_t combined = value.size();
        for (const auto &element : value)
            combined = combined * 31 + fieldHash(element);
        return combined;
    } else if constexpr (IsShared<T>::value) {
        using Pointee = typename T::element_type;
        // Equal records must hash alike; a record that compares by content but has no hash hashes as 0.
        if constexpr (!std::equality_comparable<Pointee>)
            return std::hash<const void *>{}(value.get());
        else if constexpr (Hashable<Pointee>)
            return value ? std::hash<Pointee>{}(*value) : 0;
        else
            return 0;
    } else {
        return std::hash<T>{}(value);
    }
}

template <typename T> void printField(std::ostream &out, const T &value)
{
    if constexpr (IsCallback<T>::value) {
        out << (value ? "Closure" : "null");
    } else if constexpr (std::is_pointer_v<T>) {
        // A live object the opener owns (a page's state holder, a filter it shares): only whether it is there.
        out << (value ? "Instance" : "null");
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (!value)
            out << "null";
        else
            printField(out, *value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out << (value ? "true" : "false");
    } else if constexpr (IsSet<T>::value) {
        out << "{";
        const char *separator = "";
        for (const auto &element : value) {
            out << separator;
            printField(out, element);
            separator = ", ";
        }
        out << "}";
    } else if constexpr (IsList<T>::value) {
        out << "[";
        const char *separator = "";
        for (const auto &element : value) {
            out << separator;
            printField(out, element);
            separator = ", ";
        }
        out << "]";
    } else if constexpr (IsMap<T>::value) {
        out << "{";
        const char *separator = "";
        for (const auto &[key, element] : value) {
            out << separator;
            printField(out, key);
            out << ": ";
            printField(out, element);
            separator = ", ";
        }
        out << "}";
    } else if constexpr (Printable<T>) {
        out << value;
    } else {
        out << "Instance";
    }
}

} // namespace route_args

/// The argument record of a route class. Self lists its fields, `key` first, in a static `fields()`:
///     static auto fields() { return std::tuple{ArgField{"key", &Self::key}, ArgField{"userId", &Self::userId}}; }
/// and names itself in `static constexpr const char *kClassName`.
template <typename Self> class RouteArgsOf : public RouteArgs {
public:
    /// The page's optional view key; no caller sets it.
    std::optional<std::string> key;

    /// The default record for a route matched from a path alone: every field at its default. A record
    /// whose fields are bound to path or query parameters hides it with its own.
    static std::shared_ptr<const Self> fromPath(const RouteData &) { return std::make_shared<Self>(); }

    const char *className() const override { return Self::kClassName; }

    bool equals(const RouteArgs &other) const override
    {
        const auto *that = dynamic_cast<const Self *>(&other);
        if (!that)
            return false;
        const auto &self = static_cast<const Self &>(*this);
        return std::apply([&](const auto &...field) { return (route_args::fieldEquals(self.*field.member, that->*field.member) && ...); },
                          Self::fields());
    }

    std::size_t hash() const override
    {
        const auto &self = static_cast<const Self &>(*this);
        return std::apply([&](const auto &...field) { return (std::size_t{0} ^ ... ^ route_args::fieldHash(self.*field.member)); },
                          Self::fields());
    }

    std::string toString() const override
    {
        const auto &self = static_cast<const Self &>(*this);
        std::ostringstream out;
        out << Self::kClassName << "{";
        const char *separator = "";
        std::apply(
            [&](const auto &...field) {
                ((out << separator << field.name << ": ", route_args::printField(out, self.*field.member), separator = ", "), ...);
            },
            Self::fields());
        out << "}";
        return out.str();
    }
};
#endif

} // namespace movara
