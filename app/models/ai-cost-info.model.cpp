#include "models/ai-cost-info.model.h"

namespace movara {

const json::FieldTable<AICostInfo> AICostInfo::kFields = {
    json::field("totalUSD", &AICostInfo::totalUSD),
    json::field("formatted", &AICostInfo::formatted)};

AICostInfo AICostInfo::fromJson(const Json &j)
{
    return json::fromFields<AICostInfo>(j);
}

Json AICostInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
