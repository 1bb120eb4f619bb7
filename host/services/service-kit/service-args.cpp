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
    // A work list rather than recursion: the check must hold for any depth the codec lets through.
    std::vector<const Json *> pending{&value};
    while (!pending.empty()) {
        const Json &current = *pending.back();
        pending.pop_back();
        if (current.is_string()) {
            if (!embedding::isValidUtf8(current.get_ref<const std::string &>()))
                refuse("a text is not valid UTF-8");
        } else if (current.is_object()) {
            for (const auto &[key, child] : current.items()) {
                if (!embedding::isValidUtf8(key))
                    refuse("a key is not valid UTF-8");
                pending.push_back(&child);
            }
        } else if (current.is_array()) {
            for (const Json &child : current)
                pending.push_back(&child);
        }
    }
}

ServiceArgs::ServiceArgs(const embedding::EncodableValue &arguments) : m_json(embedding::encodableToJson(arguments))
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
