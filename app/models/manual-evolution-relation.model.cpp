#include "models/manual-evolution-relation.model.h"

namespace movara {

ManualEvolutionRelation ManualEvolutionRelation::fromJson(const Json &j)
{
    return ManualEvolutionRelation{json::optString(j, "from"), json::optString(j, "to")};
}

Json ManualEvolutionRelation::toJson() const
{
    Json j = Json::object();
    json::put(j, "from", from);
    json::put(j, "to", to);
    return j;
}

} // namespace movara
