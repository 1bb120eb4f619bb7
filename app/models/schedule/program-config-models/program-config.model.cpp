#include "models/schedule/program-config-models/program-config.model.h"

#include "models/carried-keys.h"

namespace movara {

const json::FieldTable<ProgramConfig> ProgramConfig::kFields = {
    json::field("name", &ProgramConfig::name),
    json::field("description", &ProgramConfig::description),
    json::field("ratio", &ProgramConfig::ratio),
    json::field("categories", &ProgramConfig::categories),
    json::field("resetToDefault", &ProgramConfig::resetToDefault)};

ProgramConfig ProgramConfig::fromJson(const Json &j)
{
    auto config = json::fromFields<ProgramConfig>(j);
    config.extras = json::unknownEntries(j, kFields, {"extras"});
    return config;
}

Json ProgramConfig::toJson() const
{
    Json j = json::toFields(*this);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
