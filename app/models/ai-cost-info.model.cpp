#include "models/ai-cost-info.model.h"

namespace movara {

AICostInfo AICostInfo::fromJson(const Json &j)
{
    AICostInfo cost;
    cost.totalUSD = json::optDouble(j, "totalUSD");
    cost.formatted = json::optString(j, "formatted");
    return cost;
}

Json AICostInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "totalUSD", totalUSD);
    json::put(j, "formatted", formatted);
    return j;
}

} // namespace movara
