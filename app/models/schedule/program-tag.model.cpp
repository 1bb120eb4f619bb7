#include "models/schedule/program-tag.model.h"

namespace movara {

ProgramTag ProgramTag::fromJson(const Json &j)
{
    ProgramTag t;
    t.tag = json::optString(j, "tag");
    t.description = json::optString(j, "description");
    return t;
}

Json ProgramTag::toJson() const
{
    Json j = Json::object();
    json::put(j, "tag", tag);
    json::put(j, "description", description);
    return j;
}

} // namespace movara
