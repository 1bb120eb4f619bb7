#include "models/post.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

Post Post::fromJson(const Json &j)
{
    Post p;
    p.id = json::optString(j, "id");
    p.creatorUid = json::optString(j, "creatorUid");
    p.postedAt = json::optInt(j, "postedAt");
    p.title = json::optString(j, "title");
    p.body = json::optString(j, "body");
    p.contentId = json::optString(j, "contentId");
    p.contentType = json::optString(j, "contentType");
    p.likes = json::optInt(j, "likes");
    p.comments = json::optInt(j, "comments");
    p.imageUrl = json::optString(j, "imageUrl");
    p.videoUrl = json::optString(j, "videoUrl");
    p.editedAt = json::optInt(j, "editedAt");
    p.beforeEdit = json::optString(j, "beforeEdit");
    p.attachment = json::optRecord<FileAttachment>(j, "attachment");
    return p;
}

Json Post::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "postedAt", postedAt);
    json::put(j, "title", title);
    json::put(j, "body", body);
    json::put(j, "contentId", contentId);
    json::put(j, "contentType", contentType);
    json::put(j, "likes", likes);
    json::put(j, "comments", comments);
    json::put(j, "imageUrl", imageUrl);
    json::put(j, "videoUrl", videoUrl);
    json::put(j, "editedAt", editedAt);
    json::put(j, "beforeEdit", beforeEdit);
    json::putRecord(j, "attachment", attachment);
    return j;
}

Post Post::empty(const std::string &creatorUid)
{
    Post p;
    p.id = generateUniqueId();
    p.creatorUid = creatorUid;
    p.postedAt = services::nowMs();
    p.title = "";
    p.likes = 0;
    p.comments = 0;
    return p;
}

} // namespace movara
