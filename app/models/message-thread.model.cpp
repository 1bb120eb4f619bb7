#include "models/message-thread.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

MessageThread MessageThread::fromJson(const Json &j)
{
    MessageThread t;
    t.id = json::reqString(j, "id");
    t.creatorUid = json::optString(j, "creatorUid");
    t.recipientUid = json::optString(j, "recipientUid");
    t.participantUids = json::optStringList(j, "participantUids");
    t.createdAt = json::optInt(j, "createdAt");
    t.lastUpdate = json::optInt(j, "lastUpdate");
    t.organizationId = json::optString(j, "organizationId");
    return t;
}

Json MessageThread::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "recipientUid", recipientUid);
    json::put(j, "participantUids", participantUids);
    json::put(j, "createdAt", createdAt);
    json::put(j, "lastUpdate", lastUpdate);
    json::put(j, "organizationId", organizationId);
    return j;
}

MessageThread MessageThread::create(const std::optional<std::string> &creatorUid,
                                    const std::optional<std::string> &recipientUid)
{
    MessageThread t;
    t.id = generateUniqueId();
    t.creatorUid = creatorUid;
    t.recipientUid = recipientUid;
    t.participantUids.emplace();
    for (const auto &uid : {creatorUid, recipientUid})
        if (uid)
            t.participantUids->push_back(*uid);
    t.createdAt = services::nowMs();
    if (services::isCoachingPlatform())
        t.organizationId = services::currentOrganizationId();
    return t;
}

MessageThread MessageThread::skeleton()
{
    MessageThread t;
    t.id = "skeleton";
    t.participantUids = std::vector<std::string>{"skeleton"};
    t.createdAt = services::nowMs();
    t.isSkeleton = true;
    return t;
}

} // namespace movara
