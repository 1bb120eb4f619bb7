#include "models/ai-conversation-log.model.h"

#include "models/lecture-timestamp.h"

namespace movara {

namespace {

std::optional<AiConversationLog::Date> dateOf(const Json &data, std::string_view key)
{
    // Document timestamps, ISO-8601 texts and integer milliseconds; anything else is no date.
    const auto ms = lecture::timestampFromJson(json::find(data, key));
    if (!ms)
        return std::nullopt;
    return AiConversationLog::Date(std::chrono::milliseconds(*ms));
}

/// The stored turns, each checked to be an object; null when there are none. Read in place, so that counting
/// or summing the turns copies none of them.
const Json *turnList(const Json &data)
{
    const Json *list = json::optArray(data, "turns");
    if (!list)
        return nullptr;
    for (const Json &turn : *list)
        if (!turn.is_object())
            throw JsonTypeError("turns", std::string("expected an object per turn, found ") + turn.type_name());
    return list;
}

} // namespace

AiConversationLog AiConversationLog::fromDoc(std::string_view documentPath, const Json &data)
{
    if (!data.is_null() && !data.is_object())
        throw JsonTypeError(std::string(documentPath), std::string("expected document data, found ") + data.type_name());
    AiConversationLog log;
    const auto slash = documentPath.rfind('/');
    log.id = std::string(slash == std::string_view::npos ? documentPath : documentPath.substr(slash + 1));
    if (data.is_object())
        log.data = json::keep(data, documentPath);
    return log;
}

std::optional<std::string> AiConversationLog::userId() const
{
    return json::optString(data, "userId");
}

std::optional<std::string> AiConversationLog::organizationId() const
{
    return json::optString(data, "organizationId");
}

std::optional<std::string> AiConversationLog::model() const
{
    return json::optString(data, "model");
}

std::optional<std::string> AiConversationLog::provider() const
{
    return json::optString(data, "provider");
}

std::optional<std::string> AiConversationLog::assistantName() const
{
    return json::optString(data, "assistantName");
}

std::optional<AiConversationLog::Date> AiConversationLog::createdAt() const
{
    return dateOf(data, "createdAt");
}

std::optional<AiConversationLog::Date> AiConversationLog::updatedAt() const
{
    return dateOf(data, "updatedAt");
}

std::vector<Json> AiConversationLog::turns() const
{
    const Json *list = turnList(data);
    return list ? std::vector<Json>(list->begin(), list->end()) : std::vector<Json>();
}

size_t AiConversationLog::turnCount() const
{
    const Json *list = turnList(data);
    return list ? list->size() : 0;
}

std::optional<double> AiConversationLog::totalCostUsd() const
{
    const Json *list = turnList(data);
    if (!list)
        return std::nullopt;
    std::optional<double> total;
    for (const Json &turn : *list) {
        const Json *cost = json::optObject(turn, "cost");
        const Json *usd = cost ? json::find(*cost, "totalUSD") : nullptr;
        if (usd && usd->is_number())
            total = total.value_or(0.0) + usd->get<double>();
    }
    return total;
}

} // namespace movara
