#include "models/user-event.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

const json::FieldTable<UserEvent> UserEvent::kFields = {
    json::field("id", &UserEvent::id),
    json::field("uid", &UserEvent::uid),
    json::field("type", &UserEvent::type),
    json::field("data", &UserEvent::data),
    json::field("date", &UserEvent::date),
    json::field("affilateId", &UserEvent::affilateId),
    json::field("coachId", &UserEvent::coachId),
    json::field("couponId", &UserEvent::couponId)};

UserEvent UserEvent::fromJson(const Json &j)
{
    return json::fromFields<UserEvent>(j);
}

Json UserEvent::toJson() const
{
    return json::toFields(*this);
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
