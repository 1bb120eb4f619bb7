#include "models/message-thread.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

const json::FieldTable<MessageThread> MessageThread::kFields = {
    json::required("id", &MessageThread::id),
    json::field("creatorUid", &MessageThread::creatorUid),
    json::field("recipientUid", &MessageThread::recipientUid),
    json::field("participantUids", &MessageThread::participantUids),
    json::field("createdAt", &MessageThread::createdAt),
    json::field("lastUpdate", &MessageThread::lastUpdate),
    json::field("organizationId", &MessageThread::organizationId)};

MessageThread MessageThread::fromJson(const Json &j)
{
    return json::fromFields<MessageThread>(j);
}

Json MessageThread::toJson() const
{
    return json::toFields(*this);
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
