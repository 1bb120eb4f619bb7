#include "models/content/program/program-community-section.model.h"

namespace movara {

const json::FieldTable<ProgramCommunitySection> ProgramCommunitySection::kFields = {
    json::field("title", &ProgramCommunitySection::title),
    json::field("subtitle", &ProgramCommunitySection::subtitle),
    json::field("id", &ProgramCommunitySection::id)};

ProgramCommunitySection ProgramCommunitySection::fromJson(const Json &j)
{
    return json::fromFields<ProgramCommunitySection>(j);
}

Json ProgramCommunitySection::toJson() const
{
    Json j = json::toFields(*this);
    j["type"] = kType;
    return j;
}

} // namespace movara
