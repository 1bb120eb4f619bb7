#pragma once

#include "models/json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

/// One entry of the remotely configured equipment catalogue: a category title per language and the
/// equipment names that the pickers offer under it.
class EquipmentCategoryDoc {
public:
    /// Language code to title.
    std::optional<std::map<std::string, std::string>> title;
    /// The questionnaire equipment category; the picker orders its categories by it.
    std::optional<std::string> questionnaireCategory;
    std::vector<std::string> equipment;
    /// Shown when the category is expanded.
    std::vector<std::string> optionalEquipment;
    /// The i-th entry is the subtitle of the i-th equipment name; an entry may be none.
    std::optional<std::vector<std::optional<std::string>>> subtitles;

    /// The keys, in written order.
    static const json::FieldTable<EquipmentCategoryDoc> kFields;

    static EquipmentCategoryDoc fromJson(const Json &j);
    Json toJson() const;

    /// The title in the given language, else the German one (the catalogue's own language); none when
    /// neither exists.
    std::optional<std::string> titleFor(std::string_view languageCode) const;

    bool operator==(const EquipmentCategoryDoc &) const = default;
};

} // namespace movara
