#include "models/ai-assistant-response.model.h"

namespace movara {

namespace {

std::vector<Json> listOf(const Json &j, std::string_view key)
{
    const Json *array = json::optArray(j, key);
    std::vector<Json> out;
    if (array)
        for (const Json &element : *array)
            out.push_back(json::keep(element, key));
    return out;
}

} // namespace

AIAssistantResponse AIAssistantResponse::fromJson(const Json &j)
{
    AIAssistantResponse r;
    if (auto message = json::optString(j, "message"))
        r.message = std::move(*message);
    r.conversationHistory = listOf(j, "conversationHistory");
    r.toolCalls = listOf(j, "toolCalls");
    for (const Json &call : r.toolCalls)
        if (!call.is_object())
            throw JsonTypeError("toolCalls", std::string("expected an object per tool call, found ") + call.type_name());
    r.usage = json::optRecord<AIUsageInfo>(j, "usage");
    // A real number here means the answer is malformed: the functions report whole milliseconds.
    if (const Json *duration = json::find(j, "durationMs")) {
        if (!duration->is_number_integer() && !duration->is_number_unsigned())
            throw JsonTypeError("durationMs", std::string("expected an integer, found ") + duration->type_name());
        r.durationMs = json::asInt(*duration, "durationMs");
    }
    r.cost = json::optRecord<AICostInfo>(j, "cost");
    r.result = json::optJsonObject(j, "result");
    return r;
}

Json AIAssistantResponse::toJson() const
{
    Json j = Json::object();
    j["message"] = message;
    j["conversationHistory"] = Json(conversationHistory);
    j["toolCalls"] = Json(toolCalls);
    json::putRecord(j, "usage", usage);
    json::put(j, "durationMs", durationMs);
    json::putRecord(j, "cost", cost);
    json::put(j, "result", result);
    return j;
}

} // namespace movara
