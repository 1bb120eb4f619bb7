#include "models/schedule/program-improvement-hint.model.h"

namespace movara {

namespace {

/// A type text other than the known ones reads as a flaw.
std::optional<ProgramImprovementHintType> typeFromJson(const Json &j, std::string_view key)
{
    const auto type = json::optString(j, key);
    if (!type)
        return std::nullopt;
    return enumFromWire(kProgramImprovementHintTypeWire, *type).value_or(ProgramImprovementHintType::flaw);
}

} // namespace

const json::FieldTable<ProgramImprovementHint> ProgramImprovementHint::kFields = {
    json::field("title", &ProgramImprovementHint::title),
    json::field("issue", &ProgramImprovementHint::issue),
    json::field("solution", &ProgramImprovementHint::solution),
    json::field("type", &ProgramImprovementHint::type, typeFromJson)};

ProgramImprovementHint ProgramImprovementHint::fromJson(const Json &j)
{
    return json::fromFields<ProgramImprovementHint>(j);
}

Json ProgramImprovementHint::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
