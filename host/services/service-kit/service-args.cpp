#include "host/services/service-kit/service-args.h"

#include "backend/backend-error.h"
#include "embedding/encodable-json.h"
#include "embedding/utf8.h"

#include <vector>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

[[noreturn]] void refuse(const std::string &message)
{
    throw BackendError(backend::errorCodes::invalidArgument, message);
}

} // namespace

void requireUtf8(const Json &value)
{
    // A work list rather than recursion: the check must hold for any depth the codec lets through. Each entry
    // carries the dotted names of the keys that lead to it, so that a refusal names the field.
    std::vector<std::pair<const Json *, std::string>> pending;
    pending.emplace_back(&value, std::string());
    const auto named = [](const std::string &where) { return where.empty() ? std::string("the arguments") : where; };
    while (!pending.empty()) {
        const auto [current, where] = std::move(pending.back());
        pending.pop_back();
        if (current->is_string()) {
            if (!embedding::isValidUtf8(current->get_ref<const std::string &>()))
                refuse("the text of " + named(where) + " is not valid UTF-8");
        } else if (current->is_object()) {
            for (const auto &[key, child] : current->items()) {
                if (!embedding::isValidUtf8(key))
                    refuse("a key in " + named(where) + " is not valid UTF-8");
                pending.emplace_back(&child, where.empty() ? key : where + "." + key);
            }
        } else if (current->is_array()) {
            for (const Json &child : *current)
                pending.emplace_back(&child, where);
        }
    }
}

ServiceArgs::ServiceArgs(const embedding::EncodableValue &arguments) : ServiceArgs(embedding::encodableToJson(arguments)) {}

ServiceArgs::ServiceArgs(Json arguments) : m_json(std::move(arguments))
{
    if (m_json.is_null())
        m_json = Json::object();
    if (!m_json.is_object())
        refuse("the arguments must be a map");
    requireUtf8(m_json);
}

const Json *ServiceArgs::find(const char *key) const
{
    const auto it = m_json.find(key);
    return it == m_json.end() ? nullptr : &*it;
}

std::string ServiceArgs::text(const char *key) const
{
    const Json *value = find(key);
    if (!value || !value->is_string())
        refuse(std::string("missing text argument ") + key);
    return value->get<std::string>();
}

std::optional<std::string> ServiceArgs::optionalText(const char *key) const
{
    const Json *value = find(key);
    if (!value || value->is_null())
        return std::nullopt;
    return text(key);
}

Json ServiceArgs::map(const char *key) const
{
    const Json *value = find(key);
    if (!value || !value->is_object())
        refuse(std::string("missing map argument ") + key);
    return *value;
}

Json ServiceArgs::list(const char *key) const
{
    const Json *value = find(key);
    if (!value || !value->is_array())
        refuse(std::string("missing list argument ") + key);
    return *value;
}

bool ServiceArgs::flag(const char *key, bool fallback) const
{
    const Json *value = find(key);
    if (!value || value->is_null())
        return fallback;
    if (!value->is_boolean())
        refuse(std::string("argument ") + key + " must be a flag");
    return value->get<bool>();
}

int64_t ServiceArgs::integer(const char *key, int64_t fallback) const
{
    const Json *value = find(key);
    if (!value || value->is_null())
        return fallback;
    if (!value->is_number_integer())
        refuse(std::string("argument ") + key + " must be an integer");
    return value->get<int64_t>();
}

Json ServiceArgs::value(const char *key) const
{
    const Json *value = find(key);
    return value ? *value : Json();
}

} // namespace movara::host
