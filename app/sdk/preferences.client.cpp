#include "sdk/preferences.client.h"

#include <stdexcept>

namespace movara {

using embedding::EncodableList;
using embedding::EncodableMap;
using embedding::EncodableValue;

namespace {

EncodableValue toWire(const PreferenceValue &value)
{
    return std::visit(
        [](const auto &v) -> EncodableValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::vector<std::string>>)
                return EncodableList(v.begin(), v.end());
            else
                return v;
        },
        value);
}

/// A value of a type the store does not hold gives nothing; the caller then leaves the key out.
std::optional<PreferenceValue> fromWire(const EncodableValue &value)
{
    if (const bool *b = value.getIf<bool>())
        return *b;
    if (value.holds<int32_t>() || value.holds<int64_t>())
        return value.longValue();
    if (const double *d = value.getIf<double>())
        return *d;
    if (const std::string *s = value.getIf<std::string>())
        return *s;
    if (const EncodableList *list = value.getIf<EncodableList>()) {
        std::vector<std::string> texts;
        for (const EncodableValue &element : *list) {
            const std::string *text = element.getIf<std::string>();
            if (!text)
                return std::nullopt;
            texts.push_back(*text);
        }
        return texts;
    }
    return std::nullopt;
}

} // namespace

QFuture<PreferenceMap> PreferencesClient::getAll()
{
    return m_channel.invokeMethod("getAll").then([](const EncodableValue &reply) {
        const auto *entries = reply.getIf<EncodableMap>();
        if (!entries)
            throw std::runtime_error("the preferences store answered without a map");
        PreferenceMap values;
        for (const auto &[key, value] : *entries) {
            const std::string *name = key.getIf<std::string>();
            auto converted = fromWire(value);
            if (name && converted)
                values.emplace(*name, std::move(*converted));
        }
        return values;
    });
}

QFuture<void> PreferencesClient::set(const std::string &key, const PreferenceValue &value)
{
    return m_channel.invokeMethod("set", EncodableMap{{"key", key}, {"value", toWire(value)}})
        .then([](const EncodableValue &) {});
}

QFuture<void> PreferencesClient::remove(const std::string &key)
{
    return m_channel.invokeMethod("remove", EncodableMap{{"key", key}}).then([](const EncodableValue &) {});
}

} // namespace movara
