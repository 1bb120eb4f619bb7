#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"

#include "models/json-timestamp.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

const json::FieldTable<CommonMistake> CommonMistake::kFields = {
    json::required("id", &CommonMistake::id),
    json::field("title", &CommonMistake::title),
    json::field("description", &CommonMistake::description),
    json::field("solution", &CommonMistake::solution),
    json::field("isSelected", &CommonMistake::isSelected),
    json::field("audio", &CommonMistake::audio),
    json::field("timestampSec", &CommonMistake::timestampSec),
    json::field("annotatedImageStoragePath", &CommonMistake::annotatedImageStoragePath),
    json::field("magnitude", &CommonMistake::magnitude),
    json::field("severity", &CommonMistake::severity),
    json::field("scoreRationale", &CommonMistake::scoreRationale),
    json::field("createdBy", &CommonMistake::createdBy),
    json::field("createdAt", &CommonMistake::createdAt, json::timestampFromJson),
    json::field("organizationId", &CommonMistake::organizationId),
    json::readOnly(json::field("isSkeleton", &CommonMistake::isSkeleton))};

CommonMistake CommonMistake::fromJson(const Json &j)
{
    return json::fromFields<CommonMistake>(j);
}

Json CommonMistake::toJson() const
{
    return json::toFields(*this);
}

CommonMistake CommonMistake::create(std::string title, std::string description, std::string solution)
{
    CommonMistake m;
    m.id = generateUniqueId();
    m.title = std::move(title);
    m.description = std::move(description);
    m.solution = std::move(solution);
    m.createdBy = services::signedInUserId();
    m.createdAt = services::nowMs();
    m.organizationId = services::currentOrganizationId();
    m.isSkeleton = false;
    return m;
}

CommonMistake CommonMistake::skeleton()
{
    CommonMistake m = create("Skeleton", "Skeleton", "Skeleton");
    m.isSelected = false;
    m.isSkeleton = true;
    return m;
}

} // namespace movara
