#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"

#include "models/json-timestamp.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

CommonMistake CommonMistake::fromJson(const Json &j)
{
    CommonMistake m;
    m.id = json::reqString(j, "id");
    m.title = json::optString(j, "title");
    m.description = json::optString(j, "description");
    m.solution = json::optString(j, "solution");
    m.isSelected = json::optBool(j, "isSelected");
    m.audio = json::optString(j, "audio");
    m.timestampSec = json::optDouble(j, "timestampSec");
    m.annotatedImageStoragePath = json::optString(j, "annotatedImageStoragePath");
    m.magnitude = json::optInt(j, "magnitude");
    m.severity = json::optInt(j, "severity");
    m.scoreRationale = json::optString(j, "scoreRationale");
    m.createdBy = json::optString(j, "createdBy");
    m.createdAt = json::timestampFromJson(json::find(j, "createdAt"));
    m.organizationId = json::optString(j, "organizationId");
    m.isSkeleton = json::optBool(j, "isSkeleton");
    return m;
}

Json CommonMistake::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::put(j, "title", title);
    json::put(j, "description", description);
    json::put(j, "solution", solution);
    json::put(j, "isSelected", isSelected);
    json::put(j, "audio", audio);
    json::put(j, "timestampSec", timestampSec);
    json::put(j, "annotatedImageStoragePath", annotatedImageStoragePath);
    json::put(j, "magnitude", magnitude);
    json::put(j, "severity", severity);
    json::put(j, "scoreRationale", scoreRationale);
    json::put(j, "createdBy", createdBy);
    json::put(j, "createdAt", createdAt);
    json::put(j, "organizationId", organizationId);
    return j;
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
