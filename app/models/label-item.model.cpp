#include "models/label-item.model.h"

namespace movara {

LabelItem LabelItem::fromJson(const Json &j)
{
    return LabelItem{json::reqString(j, "label"), json::reqString(j, "value")};
}

Json LabelItem::toJson() const
{
    return Json{{"label", label}, {"value", value}};
}

} // namespace movara
