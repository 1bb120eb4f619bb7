#include "models/content/program/program-community-section.model.h"

namespace movara {

ProgramCommunitySection ProgramCommunitySection::fromJson(const Json &j)
{
    ProgramCommunitySection c;
    c.title = json::optString(j, "title");
    c.subtitle = json::optString(j, "subtitle");
    c.id = json::optString(j, "id");
    return c;
}

Json ProgramCommunitySection::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "id", id);
    j["type"] = kType;
    return j;
}

} // namespace movara
