#include "models/localization-map.model.h"

#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

LocalizationMap::LocalizationMap(Entries initial) : m_entries(std::move(initial))
{
}

LocalizationMap LocalizationMap::fromJson(const Json &j)
{
    if (!j.is_object()) {
        services::logSevere("Error creating LocalizationMap from json",
                            std::string("expected an object, found ") + j.type_name());
        return {};
    }
    LocalizationMap map;
    for (const auto &[languageCode, text] : j.items())
        map.set(languageCode, text.is_string() ? text.get<std::string>() : text.dump());
    return map;
}

Json LocalizationMap::toJson() const
{
    Json out = Json::object();
    for (const auto &[languageCode, text] : m_entries)
        out[languageCode] = text;
    return out;
}

LocalizationMap::Entries::iterator LocalizationMap::findEntry(const std::string &languageCode)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const auto &e) { return e.first == languageCode; });
}

LocalizationMap::Entries::const_iterator LocalizationMap::findEntry(const std::string &languageCode) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const auto &e) { return e.first == languageCode; });
}

std::optional<std::string> LocalizationMap::get(const std::string &languageCode) const
{
    const auto it = findEntry(languageCode);
    return it == m_entries.end() ? std::nullopt : std::optional(it->second);
}

void LocalizationMap::set(const std::string &languageCode, std::string text)
{
    if (auto it = findEntry(languageCode); it != m_entries.end())
        it->second = std::move(text);
    else
        m_entries.emplace_back(languageCode, std::move(text));
}

std::optional<std::string> LocalizationMap::remove(const std::string &languageCode)
{
    const auto it = findEntry(languageCode);
    if (it == m_entries.end())
        return std::nullopt;
    std::string text = std::move(it->second);
    m_entries.erase(it);
    return text;
}

std::vector<std::string> LocalizationMap::keys() const
{
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    for (const auto &entry : m_entries)
        out.push_back(entry.first);
    return out;
}

bool LocalizationMap::contains(const std::string &languageCode) const
{
    return findEntry(languageCode) != m_entries.end();
}

std::optional<std::string> LocalizationMap::value() const
{
    const auto languageCode = services::currentLanguageCode();
    return languageCode ? get(*languageCode) : std::nullopt;
}

void LocalizationMap::setValue(std::string text)
{
    const auto languageCode = services::currentLanguageCode();
    if (!languageCode)
        return;
    if (auto it = findEntry(*languageCode); it != m_entries.end())
        it->second = std::move(text);
}

std::optional<std::string> localizedText(const std::optional<LocalizationMap> &map, const std::optional<std::string> &plain)
{
    if (map) {
        if (auto text = map->value())
            return text;
    }
    return plain;
}

} // namespace movara
