#include "models/content/routine-workout/follow-along/course-type.model.h"

namespace movara {

const json::FieldTable<CourseType> CourseType::kFields = {
    json::field("id", &CourseType::id),
    json::field("name", &CourseType::name),
    json::field("localizedName", &CourseType::localizedName)};

CourseType CourseType::fromJson(const Json &j)
{
    return json::fromFields<CourseType>(j);
}

Json CourseType::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
