#include "models/content/program/author-info.model.h"

namespace movara {

const json::FieldTable<AuthorInfo> AuthorInfo::kFields = {
    json::field("title", &AuthorInfo::title),
    json::field("subtitle", &AuthorInfo::subtitle),
    json::field("description", &AuthorInfo::description),
    json::field("imageUrl", &AuthorInfo::imageUrl),
    json::field("instagram", &AuthorInfo::instagram),
    json::field("youtube", &AuthorInfo::youtube),
    json::field("facebook", &AuthorInfo::facebook)};

AuthorInfo AuthorInfo::fromJson(const Json &j)
{
    return json::fromFields<AuthorInfo>(j);
}

Json AuthorInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
