#include "models/post-comment.model.h"

#include "models/services/model-services.h"
#include "models/user.model.h"

namespace movara {

const json::FieldTable<PostComment> PostComment::kFields = {
    json::field("id", &PostComment::id),
    json::field("creatorUid", &PostComment::creatorUid),
    json::field("postedAt", &PostComment::postedAt),
    json::field("comment", &PostComment::comment),
    json::field("beforeEdit", &PostComment::beforeEdit),
    json::field("body", &PostComment::body),
    json::field("comments", &PostComment::comments),
    json::field("editedAt", &PostComment::editedAt),
    json::field("likes", &PostComment::likes)};

PostComment PostComment::fromJson(const Json &j)
{
    return json::fromFields<PostComment>(j);
}

Json PostComment::toJson() const
{
    return json::toFields(*this);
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
