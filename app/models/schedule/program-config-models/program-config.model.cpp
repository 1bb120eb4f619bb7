#include "models/schedule/program-config-models/program-config.model.h"

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"name", "description", "ratio", "categories", "resetToDefault", "extras"};

} // namespace

ProgramConfig ProgramConfig::fromJson(const Json &j)
{
    ProgramConfig c;
    c.name = json::optString(j, "name");
    c.description = json::optString(j, "description");
    c.ratio = json::optDouble(j, "ratio");
    c.categories = json::optList<ProgramAbilityCategory>(j, "categories");
    c.resetToDefault = json::optBool(j, "resetToDefault");
    c.extras = json::unknownEntries(j, kOwnKeys);
    return c;
}

Json ProgramConfig::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "ratio", ratio);
    json::putList(j, "categories", categories);
    json::put(j, "resetToDefault", resetToDefault);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
