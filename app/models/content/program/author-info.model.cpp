#include "models/content/program/author-info.model.h"

namespace movara {

AuthorInfo AuthorInfo::fromJson(const Json &j)
{
    AuthorInfo a;
    a.title = json::optString(j, "title");
    a.subtitle = json::optString(j, "subtitle");
    a.description = json::optString(j, "description");
    a.imageUrl = json::optString(j, "imageUrl");
    a.instagram = json::optString(j, "instagram");
    a.youtube = json::optString(j, "youtube");
    a.facebook = json::optString(j, "facebook");
    return a;
}

Json AuthorInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "description", description);
    json::put(j, "imageUrl", imageUrl);
    json::put(j, "instagram", instagram);
    json::put(j, "youtube", youtube);
    json::put(j, "facebook", facebook);
    return j;
}

} // namespace movara
