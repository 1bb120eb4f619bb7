#include "models/equipment-category-doc.model.h"

namespace movara {

EquipmentCategoryDoc EquipmentCategoryDoc::fromJson(const Json &j)
{
    EquipmentCategoryDoc d;
    d.title = json::optStringMap(j, "title");
    d.questionnaireCategory = json::optString(j, "questionnaireCategory");
    d.equipment = json::optStringList(j, "equipment").value_or(std::vector<std::string>{});
    d.optionalEquipment = json::optStringList(j, "optionalEquipment").value_or(std::vector<std::string>{});
    if (const Json *subtitles = json::optArray(j, "subtitles")) {
        d.subtitles.emplace();
        for (const Json &subtitle : *subtitles)
            d.subtitles->push_back(subtitle.is_null() ? std::nullopt
                                                      : std::optional(json::asString(subtitle, "subtitles")));
    }
    return d;
}

Json EquipmentCategoryDoc::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "questionnaireCategory", questionnaireCategory);
    j["equipment"] = equipment;
    j["optionalEquipment"] = optionalEquipment;
    if (subtitles) {
        Json list = Json::array();
        for (const auto &subtitle : *subtitles)
            list.push_back(subtitle ? Json(*subtitle) : Json());
        j["subtitles"] = std::move(list);
    }
    return j;
}

std::optional<std::string> EquipmentCategoryDoc::titleFor(std::string_view languageCode) const
{
    if (!title)
        return std::nullopt;
    for (const std::string_view code : {languageCode, std::string_view("de")}) {
        if (auto it = title->find(std::string(code)); it != title->end())
            return it->second;
    }
    return std::nullopt;
}

} // namespace movara
