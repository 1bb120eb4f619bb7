#include "models/content-attachment.model.h"

namespace movara {

const json::FieldTable<ContentAttachment> ContentAttachment::kFields = {
    json::required("id", &ContentAttachment::id),
    json::required("contentType", &ContentAttachment::contentType),
    json::required("name", &ContentAttachment::name),
    json::field("description", &ContentAttachment::description)};

ContentAttachment ContentAttachment::fromJson(const Json &j)
{
    return json::fromFields<ContentAttachment>(j);
}

Json ContentAttachment::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
