#include "models/course.model.h"

namespace movara {

const json::FieldTable<Course> Course::kFields = {
    json::field("title", &Course::title),
    json::field("description", &Course::description),
    json::field("lectureIds", &Course::lectureIds),
    json::field("assignedUserIds", &Course::assignedUserIds),
    json::field("organizationId", &Course::organizationId),
    json::field("createdBy", &Course::createdBy),
    json::field("createdAt", &Course::createdAt),
    json::field("updatedAt", &Course::updatedAt)};

Course Course::fromJson(const Json &j)
{
    return json::fromFields<Course>(j);
}

Json Course::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
