#include "models/message.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>

namespace movara {

Message::Message(std::string sendByUid, MessageContent content, const std::vector<std::string> &readByUids)
    : MessageContent(std::move(content)),
      id(generateUniqueId()),
      sendAt(services::nowMs()),
      sendByUid(std::move(sendByUid)),
      read(false)
{
    for (const std::string &uid : readByUids)
        markReadBy(uid);
    markReadBy(this->sendByUid);
}

void Message::markReadBy(const std::string &uid)
{
    if (std::find(m_readByUids.begin(), m_readByUids.end(), uid) == m_readByUids.end())
        m_readByUids.push_back(uid);
}

Message Message::fromJson(const Json &j)
{
    // Read through the constructor so that the sender always counts as a reader; the stored id, time and
    // read state then replace the new ones, and an absent "read" stays unset.
    Message m(json::reqString(j, "sendByUid"),
              {
                  .sendToUid = json::optString(j, "sendToUid"),
                  .referenceWorkoutId = json::optString(j, "referenceWorkoutId"),
                  .referencingExerciseId = json::optString(j, "referencingExerciseId"),
                  .referencingParentPresetId = json::optString(j, "referencingParentPresetId"),
                  .referencingPresetId = json::optString(j, "referencingPresetId"),
                  .referencingSetId = json::optString(j, "referencingSetId"),
                  .referencingExerciseOwnerUid = json::optString(j, "referencingExerciseOwnerUid"),
                  .isOriginalReferenceMessage = json::optBool(j, "isOriginalReferenceMessage"),
                  .replyToMessageId = json::optString(j, "replyToMessageId"),
                  .body = json::optString(j, "body"),
                  .attachments = json::optList<FileAttachment>(j, "attachments"),
                  .contentAttachments = json::optList<ContentAttachment>(j, "contentAttachments"),
                  .mediaUrl = json::optString(j, "mediaUrl"),
                  .mediaType = json::optString(j, "mediaType"),
              },
              json::optStringList(j, "readByUids").value_or(std::vector<std::string>()));
    m.id = json::reqString(j, "id");
    m.sendAt = json::reqInt(j, "sendAt");
    m.read = json::optBool(j, "read");
    m.readAt = json::optInt(j, "readAt");
    return m;
}

Json Message::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["sendAt"] = sendAt;
    j["sendByUid"] = sendByUid;
    json::put(j, "sendToUid", sendToUid);
    json::put(j, "read", read);
    json::put(j, "readAt", readAt);
    j["readByUids"] = m_readByUids;
    json::put(j, "referenceWorkoutId", referenceWorkoutId);
    json::put(j, "referencingExerciseId", referencingExerciseId);
    json::put(j, "referencingParentPresetId", referencingParentPresetId);
    json::put(j, "referencingPresetId", referencingPresetId);
    json::put(j, "referencingSetId", referencingSetId);
    json::put(j, "referencingExerciseOwnerUid", referencingExerciseOwnerUid);
    json::put(j, "replyToMessageId", replyToMessageId);
    json::put(j, "isOriginalReferenceMessage", isOriginalReferenceMessage);
    json::put(j, "body", body);
    json::putList(j, "attachments", attachments);
    json::putList(j, "contentAttachments", contentAttachments);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    return j;
}

std::string Message::messagePreview() const
{
    if (body)
        return *body;
    if (referencingSetId)
        return "Completed Set Submission";
    if (referenceWorkoutId)
        return "Completed Workout Submission";
    // An attachment without a file name still says what it is.
    if (attachments && !attachments->empty()) {
        const FileAttachment &first = attachments->front();
        return "Attachment: " + first.fileName.value_or(first.fileType.value_or("file"));
    }
    if (contentAttachments && !contentAttachments->empty())
        return "Shared: " + contentAttachments->front().name;
    return "...";
}

bool Message::isUnread() const
{
    const auto me = services::signedInUserId();
    if (me && *me == sendByUid)
        return false;
    return !me || std::find(m_readByUids.begin(), m_readByUids.end(), *me) == m_readByUids.end();
}

int Message::unreadChildMessages() const
{
    if (!childMessages)
        return 0;
    return static_cast<int>(std::count_if(childMessages->begin(), childMessages->end(),
                                          [](const Message &child) { return child.isUnread(); }));
}

} // namespace movara
