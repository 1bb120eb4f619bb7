#include "components/pages/admin-dashboard-page/admin-texts.h"

#include "models/ai-conversation-log.model.h"
#include "utils/utils.h"

#include <unordered_map>

namespace movara::admin {

QString adminText(const QString &key)
{
    static const std::unordered_map<std::string, const char *> kTexts{
        {"title", "Admin Dashboard"},
        {"searchHint", "UID/Email/OrgId"},
        {"userNotFound", "User not found"},
        {"retry", "Retry"},
        {"loadMore", "Load more (next 50)"},
        {"conversation", "Conversation"},
        {"reviewRequested", "Review requested"},
        {"reviewed", "Reviewed"},
        {"idCopied", "Conversation ID copied"},
        {"input", "Input"},
        {"showResult", "Show result"},
        {"hideResult", "Hide result"},
    };
    const auto found = kTexts.find(key.toStdString());
    return found == kTexts.end() ? key : QString::fromUtf8(found->second);
}

QString dollars(double amount)
{
    return QStringLiteral("$") + QString::number(amount, 'f', 4);
}

std::optional<QString> costSummary(const AiConversationLog &log)
{
    const std::vector<Json> turns = log.turns();
    if (turns.empty())
        return std::nullopt;
    if (turns.size() == 1) {
        const Json &last = turns.back();
        if (last.is_object()) {
            const auto cost = last.find("cost");
            if (cost != last.end() && cost->is_object()) {
                const auto formatted = cost->find("formatted");
                if (formatted != cost->end() && formatted->is_string())
                    return QString::fromStdString(formatted->get<std::string>());
            }
        }
    }
    if (const std::optional<double> total = log.totalCostUsd())
        return dollars(*total);
    return std::nullopt;
}

QString workoutDurationText(int64_t startedAtMs, int64_t finishedAtMs)
{
    const int64_t elapsedMs = finishedAtMs - startedAtMs;
    // Halves go up, also below zero (a clock set back between start and end).
    const int64_t seconds = elapsedMs >= 0 ? (elapsedMs + 500) / 1000 : -((-elapsedMs + 499) / 1000);
    return QString::fromStdString(secondsToHHMM(seconds));
}

QString turnCountText(size_t turns)
{
    return QString::number(turns) + (turns == 1 ? QStringLiteral(" turn") : QStringLiteral(" turns"));
}

} // namespace movara::admin
