#include "models/post-comment.model.h"

#include "models/services/model-services.h"
#include "models/user.model.h"

namespace movara {

PostComment PostComment::fromJson(const Json &j)
{
    PostComment c;
    c.id = json::optString(j, "id");
    c.creatorUid = json::optString(j, "creatorUid");
    c.postedAt = json::optInt(j, "postedAt");
    c.comment = json::optString(j, "comment");
    c.beforeEdit = json::optString(j, "beforeEdit");
    c.body = json::optString(j, "body");
    c.comments = json::optInt(j, "comments");
    c.editedAt = json::optInt(j, "editedAt");
    c.likes = json::optInt(j, "likes");
    return c;
}

Json PostComment::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "postedAt", postedAt);
    json::put(j, "comment", comment);
    json::put(j, "beforeEdit", beforeEdit);
    json::put(j, "body", body);
    json::put(j, "comments", comments);
    json::put(j, "editedAt", editedAt);
    json::put(j, "likes", likes);
    return j;
}

PostComment PostComment::create(const User &author)
{
    PostComment c;
    c.comment = "";
    c.creatorUid = author.uid;
    c.postedAt = services::nowMs();
    return c;
}

} // namespace movara
