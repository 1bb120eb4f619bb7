#include "models/equipment-category-doc.model.h"

namespace movara {

const json::FieldTable<EquipmentCategoryDoc> EquipmentCategoryDoc::kFields = {
    json::field("title", &EquipmentCategoryDoc::title),
    json::field("questionnaireCategory", &EquipmentCategoryDoc::questionnaireCategory),
    json::field("equipment", &EquipmentCategoryDoc::equipment),
    json::field("optionalEquipment", &EquipmentCategoryDoc::optionalEquipment)};

EquipmentCategoryDoc EquipmentCategoryDoc::fromJson(const Json &j)
{
    EquipmentCategoryDoc d;
    json::readFields(j, d, kFields);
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
    json::writeFields(j, *this, kFields);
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
