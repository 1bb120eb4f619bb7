#include "models/manual-evolution-relation.model.h"

namespace movara {

const json::FieldTable<ManualEvolutionRelation> ManualEvolutionRelation::kFields = {
    json::field("from", &ManualEvolutionRelation::from),
    json::field("to", &ManualEvolutionRelation::to)};

ManualEvolutionRelation ManualEvolutionRelation::fromJson(const Json &j)
{
    return json::fromFields<ManualEvolutionRelation>(j);
}

Json ManualEvolutionRelation::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
