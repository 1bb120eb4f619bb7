#include "models/content/program/program-section.model.h"

namespace movara {

using S = ProgramSection;

const json::FieldTable<ProgramSection> ProgramSection::kFields = {
    json::field("id", &S::id),
    json::field("title", &S::title),
    json::field("subtitle", &S::subtitle),
    json::field("page", &S::page),
    json::field("mediaUrl", &S::mediaUrl),
    json::field("mediaType", &S::mediaType),
    json::field("infoItems", &S::infoItems)};

ProgramSection ProgramSection::fromJson(const Json &j)
{
    return json::fromFields<ProgramSection>(j);
}

Json ProgramSection::toJson() const
{
    Json j = json::toFields(*this);
    j["type"] = kType;
    return j;
}

} // namespace movara
