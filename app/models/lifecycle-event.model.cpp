#include "models/lifecycle-event.model.h"

namespace movara {

LifecycleEvent LifecycleEvent::fromJson(const Json &j)
{
    LifecycleEvent e;
    e.type = json::reqString(j, "type");
    e.date = json::reqInt(j, "date");
    if (const Json *properties = json::optObject(j, "properties"))
        e.properties = json::keep(*properties, "properties");
    return e;
}

Json LifecycleEvent::toJson() const
{
    Json j = {{"type", type}, {"date", date}};
    json::put(j, "properties", properties);
    return j;
}

} // namespace movara
