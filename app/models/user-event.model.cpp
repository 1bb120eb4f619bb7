#include "models/user-event.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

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

UserEvent UserEvent::create(std::string type, std::string uid, std::optional<Json> data)
{
    UserEvent e;
    e.id = generateUniqueId();
    e.uid = std::move(uid);
    e.type = std::move(type);
    e.data = std::move(data);
    e.date = services::nowMs();
    return e;
}

} // namespace movara
