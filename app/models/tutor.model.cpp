#include "models/tutor.model.h"

#include "models/lecture-timestamp.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>

namespace movara {

namespace {

std::optional<std::vector<std::string>> distinctInOrder(std::optional<std::vector<std::string>> ids)
{
    if (!ids)
        return ids;
    std::vector<std::string> distinct;
    for (std::string &id : *ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end())
            distinct.push_back(std::move(id));
    }
    return distinct;
}

} // namespace

Tutor Tutor::fromJson(const Json &j)
{
    Tutor t;
    t.id = json::optString(j, "id");
    t.title = json::optString(j, "title");
    t.body = json::optString(j, "body");
    t.mediaUrl = json::optString(j, "mediaUrl");
    t.mediaType = json::optString(j, "mediaType");
    t.attachment = json::optRecord<FileAttachment>(j, "attachment");
    t.infoItems = json::optList<InfoItem>(j, "infoItems");
    t.organizationId = json::optString(j, "organizationId");
    t.createdBy = json::optString(j, "createdBy");
    t.availability = json::optString(j, "availability");
    t.assignedUserIds = distinctInOrder(json::optStringList(j, "assignedUserIds"));
    t.createdAt = lecture::timestampFromJson(json::find(j, "createdAt"));
    t.updatedAt = lecture::timestampFromJson(json::find(j, "updatedAt"));
    t.isIndexableForAI = json::optBool(j, "isIndexableForAI");
    return t;
}

Json Tutor::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "body", body);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    json::putRecord(j, "attachment", attachment);
    json::putList(j, "infoItems", infoItems);
    json::put(j, "organizationId", organizationId);
    json::put(j, "createdBy", createdBy);
    json::put(j, "availability", availability);
    json::put(j, "assignedUserIds", assignedUserIds);
    json::put(j, "createdAt", createdAt);
    json::put(j, "updatedAt", updatedAt);
    json::put(j, "isIndexableForAI", isIndexableForAI);
    return j;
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
