#include "models/content-attachment.model.h"

namespace movara {

ContentAttachment ContentAttachment::fromJson(const Json &j)
{
    ContentAttachment a;
    a.id = json::reqString(j, "id");
    a.contentType = json::reqString(j, "contentType");
    a.name = json::reqString(j, "name");
    a.description = json::optString(j, "description");
    return a;
}

Json ContentAttachment::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["contentType"] = contentType;
    j["name"] = name;
    json::put(j, "description", description);
    return j;
}

} // namespace movara
