#include "models/info-item-media-info.model.h"

namespace movara {

InfoItemMediaInfo InfoItemMediaInfo::fromJson(const Json &j)
{
    return InfoItemMediaInfo{json::optString(j, "mediaUrl"), json::optString(j, "mediaType"),
                             json::optBool(j, "showControls")};
}

Json InfoItemMediaInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    json::put(j, "showControls", showControls);
    return j;
}

} // namespace movara
