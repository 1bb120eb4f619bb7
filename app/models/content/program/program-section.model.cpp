#include "models/content/program/program-section.model.h"

namespace movara {

void ProgramSection::readSectionFields(const Json &j)
{
    id = json::optString(j, "id");
    title = json::optString(j, "title");
    subtitle = json::optString(j, "subtitle");
    page = json::optInt(j, "page");
    mediaUrl = json::optString(j, "mediaUrl");
    mediaType = json::optString(j, "mediaType");
    infoItems = json::optList<InfoItem>(j, "infoItems");
}

void ProgramSection::writeSectionFields(Json &j, const std::optional<std::string> &recurringNote) const
{
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "recurringNote", recurringNote);
    json::put(j, "page", page);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    json::putList(j, "infoItems", infoItems);
}

ProgramSection ProgramSection::fromJson(const Json &j)
{
    ProgramSection s;
    s.readSectionFields(j);
    return s;
}

Json ProgramSection::toJson() const
{
    Json j = Json::object();
    writeSectionFields(j, std::nullopt);
    j["type"] = kType;
    return j;
}

} // namespace movara
