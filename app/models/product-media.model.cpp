#include "models/product-media.model.h"

namespace movara {

ProductMedia ProductMedia::fromJson(const Json &j)
{
    return ProductMedia{json::reqString(j, "url"), json::optInt(j, "position").value_or(0),
                        json::optBool(j, "isThumbnail").value_or(false)};
}

Json ProductMedia::toJson() const
{
    return Json{{"url", url}, {"position", position}, {"isThumbnail", isThumbnail}};
}

} // namespace movara
