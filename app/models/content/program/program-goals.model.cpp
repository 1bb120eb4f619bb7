#include "models/content/program/program-goals.model.h"

namespace movara {

ProgramGoals ProgramGoals::fromJson(const Json &j)
{
    ProgramGoals g;
    g.title = json::optString(j, "title");
    g.subtitle = json::optString(j, "subtitle");
    g.items = json::optList<ProgramGoalItem>(j, "items");
    return g;
}

Json ProgramGoals::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::putList(j, "items", items);
    return j;
}

} // namespace movara
