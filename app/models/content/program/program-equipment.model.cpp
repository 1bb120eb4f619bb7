#include "models/content/program/program-equipment.model.h"

namespace movara {

ProgramEquipment ProgramEquipment::fromJson(const Json &j)
{
    ProgramEquipment e;
    e.title = json::reqString(j, "title");
    e.subtitle = json::optString(j, "subtitle");
    e.items = json::optList<ProgramEquipmentItem>(j, "items");
    return e;
}

Json ProgramEquipment::toJson() const
{
    Json j = Json::object();
    j["title"] = title;
    json::put(j, "subtitle", subtitle);
    json::putList(j, "items", items);
    return j;
}

} // namespace movara
