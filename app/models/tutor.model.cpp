#include "models/tutor.model.h"

#include "models/lecture-timestamp.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>

namespace movara {

const json::FieldTable<Tutor> Tutor::kFields = {
    json::field("id", &Tutor::id),
    json::field("title", &Tutor::title),
    json::field("body", &Tutor::body),
    json::field("mediaUrl", &Tutor::mediaUrl),
    json::field("mediaType", &Tutor::mediaType),
    json::field("attachment", &Tutor::attachment),
    json::field("infoItems", &Tutor::infoItems),
    json::field("organizationId", &Tutor::organizationId),
    json::field("createdBy", &Tutor::createdBy),
    json::field("availability", &Tutor::availability),
    json::field("assignedUserIds", &Tutor::assignedUserIds, json::optStringSet),
    json::field("createdAt", &Tutor::createdAt, lecture::timestampFromJson),
    json::field("updatedAt", &Tutor::updatedAt, lecture::timestampFromJson),
    json::field("isIndexableForAI", &Tutor::isIndexableForAI)};

Tutor Tutor::fromJson(const Json &j)
{
    return json::fromFields<Tutor>(j);
}

Json Tutor::toJson() const
{
    return json::toFields(*this);
}

Tutor Tutor::create(std::optional<std::string> title, std::optional<std::string> body,
                    std::optional<std::string> mediaUrl, std::optional<std::string> mediaType,
                    std::optional<std::vector<InfoItem>> infoItems, std::optional<std::string> availability)
{
    Tutor t;
    t.id = generateUniqueId();
    t.title = std::move(title);
    t.body = std::move(body);
    t.mediaUrl = std::move(mediaUrl);
    t.mediaType = std::move(mediaType);
    t.infoItems = std::move(infoItems);
    t.organizationId = services::currentOrganizationId();
    t.createdBy = services::signedInUserId();
    t.availability = std::move(availability);
    t.createdAt = services::nowMs();
    t.updatedAt = t.createdAt;
    return t;
}

Tutor Tutor::skeleton()
{
    Tutor t = create("Skeleton Title", "Skeleton Body", kSkeletonVideoUrl, "video", std::nullopt, "private");
    t.isSkeleton = true;
    return t;
}

} // namespace movara
