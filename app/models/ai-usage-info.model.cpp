#include "models/ai-usage-info.model.h"

namespace movara {

AIUsageInfo AIUsageInfo::fromJson(const Json &j)
{
    AIUsageInfo usage;
    usage.inputTokens = json::optInt(j, "inputTokens");
    usage.outputTokens = json::optInt(j, "outputTokens");
    usage.totalTokens = json::optInt(j, "totalTokens");
    return usage;
}

Json AIUsageInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "inputTokens", inputTokens);
    json::put(j, "outputTokens", outputTokens);
    json::put(j, "totalTokens", totalTokens);
    return j;
}

} // namespace movara
