#include "models/lifecycle-event.model.h"

namespace movara {

const json::FieldTable<LifecycleEvent> LifecycleEvent::kFields = {
    json::required("type", &LifecycleEvent::type),
    json::required("date", &LifecycleEvent::date),
    json::field("properties", &LifecycleEvent::properties)};

LifecycleEvent LifecycleEvent::fromJson(const Json &j)
{
    return json::fromFields<LifecycleEvent>(j);
}

Json LifecycleEvent::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
