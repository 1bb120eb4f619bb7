#include "models/ai-assistant-task.model.h"

namespace movara {

const json::FieldTable<AiAssistantTask> AiAssistantTask::kFields = {
    json::required("status", &AiAssistantTask::status),
    json::field("type", &AiAssistantTask::type),
    json::field("result", &AiAssistantTask::result),
    json::field("mistakes", &AiAssistantTask::mistakes),
    json::field("durationMs", &AiAssistantTask::durationMs),
    json::field("cost", &AiAssistantTask::cost),
    json::field("progress", &AiAssistantTask::progress)};

AiAssistantTask AiAssistantTask::fromJson(const Json &j)
{
    return json::fromFields<AiAssistantTask>(j);
}

Json AiAssistantTask::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
