#include "models/info-item-media-info.model.h"

namespace movara {

const json::FieldTable<InfoItemMediaInfo> InfoItemMediaInfo::kFields = {
    json::field("mediaUrl", &InfoItemMediaInfo::mediaUrl),
    json::field("mediaType", &InfoItemMediaInfo::mediaType),
    json::field("showControls", &InfoItemMediaInfo::showControls)};

InfoItemMediaInfo InfoItemMediaInfo::fromJson(const Json &j)
{
    return json::fromFields<InfoItemMediaInfo>(j);
}

Json InfoItemMediaInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
