#include "models/progress-media.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

ProgressMedia::ProgressMedia(std::string uid, FileAttachment attachment, std::optional<std::string> workoutId,
                             std::optional<std::string> workoutName, std::optional<std::string> caption)
    : id(generateUniqueId()), createdAt(services::nowMs()), uid(std::move(uid)), attachment(std::move(attachment)),
      workoutId(std::move(workoutId)), workoutName(std::move(workoutName)), caption(std::move(caption))
{
}

ProgressMedia ProgressMedia::fromJson(const Json &j)
{
    ProgressMedia media(json::reqString(j, "uid"), json::reqRecord<FileAttachment>(j, "attachment"),
                        json::optString(j, "workoutId"), json::optString(j, "workoutName"),
                        json::optString(j, "caption"));
    media.id = json::reqString(j, "id");
    media.createdAt = json::reqInt(j, "createdAt");
    return media;
}

Json ProgressMedia::toJson() const
{
    Json j = {{"id", id}, {"createdAt", createdAt}, {"uid", uid}, {"attachment", attachment.toJson()}};
    json::put(j, "workoutId", workoutId);
    json::put(j, "workoutName", workoutName);
    json::put(j, "caption", caption);
    return j;
}

} // namespace movara
