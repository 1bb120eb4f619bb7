#include "models/user-event.model.h"

namespace movara {

UserEvent UserEvent::fromJson(const Json &j)
{
    UserEvent e;
    e.id = json::optString(j, "id");
    e.uid = json::optString(j, "uid");
    e.type = json::optString(j, "type");
    e.data = json::optJsonObject(j, "data");
    e.date = json::optInt(j, "date");
    e.affilateId = json::optString(j, "affilateId");
    e.coachId = json::optString(j, "coachId");
    e.couponId = json::optString(j, "couponId");
    return e;
}

Json UserEvent::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "uid", uid);
    json::put(j, "type", type);
    json::put(j, "data", data);
    json::put(j, "date", date);
    json::put(j, "affilateId", affilateId);
    json::put(j, "coachId", coachId);
    json::put(j, "couponId", couponId);
    return j;
}

} // namespace movara
