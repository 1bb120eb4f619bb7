#include "models/content/routine-workout/follow-along/course-type.model.h"

namespace movara {

CourseType CourseType::fromJson(const Json &j)
{
    CourseType r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.localizedName = json::optString(j, "localizedName");
    return r;
}

Json CourseType::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "localizedName", localizedName);
    return j;
}

} // namespace movara
