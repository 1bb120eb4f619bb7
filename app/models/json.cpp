#include "models/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace movara {

JsonTypeError::JsonTypeError(std::string key, const std::string &what)
    : std::runtime_error("\"" + key + "\": " + what), m_key(std::move(key))
{
}

FieldNotSetError::FieldNotSetError(std::string_view key)
    : std::logic_error("Field '" + std::string(key) + "' has not been set")
{
}

namespace json {

namespace {

thread_local int nestingDepth = 0;

[[noreturn]] void wrongType(std::string_view key, const char *expected, const Json &value)
{
    throw JsonTypeError(std::string(key), std::string("expected ") + expected + ", found " + value.type_name());
}

const Json &required(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    if (!value)
        throw JsonTypeError(std::string(key), "required key is missing");
    return *value;
}

} // namespace

NestingGuard::NestingGuard(std::string_view key)
{
    if (nestingDepth >= kMaxNesting)
        throw JsonTypeError(std::string(key), "records nested deeper than " + std::to_string(kMaxNesting) + " levels");
    ++nestingDepth;
}

NestingGuard::~NestingGuard()
{
    --nestingDepth;
}

bool nestedDeeperThan(const Json &value, int limit)
{
    std::vector<std::pair<const Json *, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured())
            continue;
        if (depth > limit)
            return true;
        for (const Json &child : *current)
            pending.emplace_back(&child, depth + 1);
    }
    return false;
}

Json keep(const Json &value, std::string_view key)
{
    if (nestedDeeperThan(value, kMaxDepth))
        throw JsonTypeError(std::string(key), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return value;
}

Json parse(std::string_view text, std::string_view key)
{
    // The parser builds the value without recursion; the callback stops it at the first level too deep, so
    // nothing that recurses ever sees a deeper value.
    const auto bounded = [key](int depth, Json::parse_event_t event, Json &) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth)
            throw JsonTypeError(std::string(key), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, bounded);
    } catch (const Json::parse_error &e) {
        throw JsonTypeError(std::string(key), std::string("not a JSON text: ") + e.what());
    }
}

const Json *find(const Json &j, std::string_view key)
{
    if (!j.is_object())
        wrongType(key, "an object holding the key", j);
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::string logText(const Json *value)
{
    if (!value)
        return "null";
    if (nestedDeeperThan(*value, kMaxDepth))
        return std::string("an ") + value->type_name() + " nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::string asString(const Json &value, std::string_view context)
{
    if (!value.is_string())
        wrongType(context, "a string", value);
    return value.get<std::string>();
}

int64_t asInt(const Json &value, std::string_view context)
{
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            wrongType(context, "a 64-bit integer", value);
        return static_cast<int64_t>(u);
    }
    if (value.is_number_float()) {
        const double d = std::trunc(value.get<double>());
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18)
            wrongType(context, "a number in integer range", value);
        return static_cast<int64_t>(d);
    }
    wrongType(context, "a number", value);
}

double asDouble(const Json &value, std::string_view context)
{
    if (!value.is_number())
        wrongType(context, "a number", value);
    return value.get<double>();
}

bool asBool(const Json &value, std::string_view context)
{
    if (!value.is_boolean())
        wrongType(context, "a boolean", value);
    return value.get<bool>();
}

std::vector<std::string> asStringList(const Json &value, std::string_view context)
{
    if (!value.is_array())
        wrongType(context, "a list of strings", value);
    std::vector<std::string> out;
    out.reserve(value.size());
    for (const Json &element : value)
        out.push_back(asString(element, context));
    return out;
}

const Json &asObject(const Json &value, std::string_view context)
{
    if (!value.is_object())
        wrongType(context, "an object", value);
    return value;
}

Json unknownEntries(const Json &j, std::span<const std::string_view> ownKeys)
{
    if (!j.is_object())
        wrongType("", "an object", j);
    Json out = Json::object();
    for (const auto &[name, value] : j.items())
        if (std::find(ownKeys.begin(), ownKeys.end(), name) == ownKeys.end())
            out[name] = value;
    return out;
}

void putUnknownEntries(Json &j, const Json &entries)
{
    if (!entries.is_object())
        return;
    for (const auto &[name, value] : entries.items())
        j[name] = value;
}

std::optional<std::string> optString(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    return value ? std::optional(asString(*value, key)) : std::nullopt;
}

std::optional<bool> optBool(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    return value ? std::optional(asBool(*value, key)) : std::nullopt;
}

std::optional<int64_t> optInt(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    return value ? std::optional(asInt(*value, key)) : std::nullopt;
}

std::optional<double> optDouble(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    return value ? std::optional(asDouble(*value, key)) : std::nullopt;
}

const Json *optObject(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    if (value && !value->is_object())
        wrongType(key, "an object", *value);
    return value;
}

const Json *optArray(const Json &j, std::string_view key)
{
    const Json *value = find(j, key);
    if (value && !value->is_array())
        wrongType(key, "an array", *value);
    return value;
}

std::optional<std::vector<std::string>> optStringList(const Json &j, std::string_view key)
{
    const Json *array = optArray(j, key);
    if (!array)
        return std::nullopt;
    std::vector<std::string> out;
    out.reserve(array->size());
    for (const Json &element : *array)
        out.push_back(asString(element, key));
    return out;
}

std::optional<std::vector<std::string>> optStringSet(const Json &j, std::string_view key)
{
    auto list = optStringList(j, key);
    if (!list)
        return list;
    std::vector<std::string> unique;
    for (auto &item : *list)
        if (std::find(unique.begin(), unique.end(), item) == unique.end())
            unique.push_back(std::move(item));
    return unique;
}

std::optional<std::map<std::string, std::string>> optStringMap(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto &[name, value] : object->items())
        out.emplace(name, asString(value, key));
    return out;
}

std::optional<std::map<std::string, int64_t>> optIntMap(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    std::map<std::string, int64_t> out;
    for (const auto &[name, value] : object->items())
        out.emplace(name, asInt(value, key));
    return out;
}

std::optional<StringListMap> optStringListMap(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    if (!object)
        return std::nullopt;
    StringListMap out;
    for (const auto &[name, value] : object->items()) {
        if (!value.is_array())
            throw JsonTypeError(std::string(key), std::string("expected a list of strings, found ") + value.type_name());
        std::vector<std::string> list;
        for (const Json &element : value)
            list.push_back(asString(element, key));
        out.emplace_back(name, std::move(list));
    }
    return out;
}

Json stringListMapToJson(const StringListMap &map)
{
    Json object = Json::object();
    for (const auto &[name, list] : map)
        object[name] = list;
    return object;
}

std::optional<Json> optJsonObject(const Json &j, std::string_view key)
{
    const Json *object = optObject(j, key);
    return object ? std::optional(keep(*object, key)) : std::nullopt;
}

std::string reqString(const Json &j, std::string_view key)
{
    return asString(required(j, key), key);
}

std::vector<std::string> reqStringList(const Json &j, std::string_view key)
{
    if (!find(j, key))
        throw JsonTypeError(std::string(key), "required key is missing");
    return *optStringList(j, key);
}

int64_t reqInt(const Json &j, std::string_view key)
{
    return asInt(required(j, key), key);
}

double reqDouble(const Json &j, std::string_view key)
{
    return asDouble(required(j, key), key);
}

bool reqBool(const Json &j, std::string_view key)
{
    return asBool(required(j, key), key);
}

} // namespace json

} // namespace movara
