#include "models/post.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

const json::FieldTable<Post> Post::kFields = {
    json::field("id", &Post::id),
    json::field("creatorUid", &Post::creatorUid),
    json::field("postedAt", &Post::postedAt),
    json::field("title", &Post::title),
    json::field("body", &Post::body),
    json::field("contentId", &Post::contentId),
    json::field("contentType", &Post::contentType),
    json::field("likes", &Post::likes),
    json::field("comments", &Post::comments),
    json::field("imageUrl", &Post::imageUrl),
    json::field("videoUrl", &Post::videoUrl),
    json::field("editedAt", &Post::editedAt),
    json::field("beforeEdit", &Post::beforeEdit),
    json::field("attachment", &Post::attachment)};

Post Post::fromJson(const Json &j)
{
    return json::fromFields<Post>(j);
}

Json Post::toJson() const
{
    return json::toFields(*this);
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
