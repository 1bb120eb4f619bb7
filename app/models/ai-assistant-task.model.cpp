#include "models/ai-assistant-task.model.h"

namespace movara {

AiAssistantTask AiAssistantTask::fromJson(const Json &j)
{
    AiAssistantTask task;
    task.status = json::reqString(j, "status");
    task.type = json::optString(j, "type");
    task.result = json::optString(j, "result");
    task.mistakes = json::optList<CommonMistake>(j, "mistakes");
    task.durationMs = json::optInt(j, "durationMs");
    task.cost = json::optString(j, "cost");
    task.progress = json::optDouble(j, "progress");
    return task;
}

Json AiAssistantTask::toJson() const
{
    Json j = Json::object();
    j["status"] = status;
    json::put(j, "type", type);
    json::put(j, "result", result);
    json::putList(j, "mistakes", mistakes);
    json::put(j, "durationMs", durationMs);
    json::put(j, "cost", cost);
    json::put(j, "progress", progress);
    return j;
}

} // namespace movara
