#include "models/content/program/program-exercises.model.h"

namespace movara {

ProgramExercises ProgramExercises::fromJson(const Json &j)
{
    ProgramExercises e;
    e.title = json::optString(j, "title");
    e.subtitle = json::optString(j, "subtitle");
    e.items = json::optList<ExercisePreset>(j, "items");
    return e;
}

Json ProgramExercises::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::putList(j, "items", items);
    return j;
}

} // namespace movara
