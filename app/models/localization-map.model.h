#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The translations of one text field: language code to text, in the order the entries were stored.
class LocalizationMap {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    LocalizationMap() = default;
    explicit LocalizationMap(Entries initial);

    /// Every entry's value becomes its text form (5 gives "5", null gives "null"). A value that is not an
    /// object is logged and gives an empty map; this reader never fails.
    static LocalizationMap fromJson(const Json &j);
    Json toJson() const;

    std::optional<std::string> get(const std::string &languageCode) const;
    void set(const std::string &languageCode, std::string text);
    std::optional<std::string> remove(const std::string &languageCode);
    std::vector<std::string> keys() const;
    bool contains(const std::string &languageCode) const;
    bool empty() const { return m_entries.empty(); }
    const Entries &entries() const { return m_entries; }

    /// The text of the current language, also when it is empty; none when the map lacks that language.
    std::optional<std::string> value() const;
    /// Replaces the current language's text; a language the map lacks is never added.
    void setValue(std::string text);

    bool operator==(const LocalizationMap &) const = default;

private:
    Entries::iterator findEntry(const std::string &languageCode);
    Entries::const_iterator findEntry(const std::string &languageCode) const;

    Entries m_entries;
};

/// A record's localised text: the map's text for the current language, else the plain field.
std::optional<std::string> localizedText(const std::optional<LocalizationMap> &map, const std::optional<std::string> &plain);

} // namespace movara
