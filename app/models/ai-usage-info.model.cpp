#include "models/ai-usage-info.model.h"

namespace movara {

const json::FieldTable<AIUsageInfo> AIUsageInfo::kFields = {
    json::field("inputTokens", &AIUsageInfo::inputTokens),
    json::field("outputTokens", &AIUsageInfo::outputTokens),
    json::field("totalTokens", &AIUsageInfo::totalTokens)};

AIUsageInfo AIUsageInfo::fromJson(const Json &j)
{
    return json::fromFields<AIUsageInfo>(j);
}

Json AIUsageInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
