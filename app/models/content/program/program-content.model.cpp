#include "models/content/program/program-content.model.h"

namespace movara {

ProgramContent ProgramContent::fromJson(const Json &j)
{
    ProgramContent c;
    c.id = json::optString(j, "id");
    c.title = json::optString(j, "title");
    c.subtitle = json::optString(j, "subtitle");
    c.type = json::optString(j, "type");
    c.availability = json::optString(j, "availability");
    return c;
}

Json ProgramContent::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "type", type);
    json::put(j, "availability", availability);
    return j;
}

} // namespace movara
