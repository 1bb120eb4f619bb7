#include "components/pages/admin-dashboard-page/admin-texts.h"

#include "models/ai-conversation-log.model.h"
#include "i18n/text-tree.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"

namespace movara::admin {

QString adminText(const QString &key)
{
    // Looked up on each call, so that the console follows a switch of the language.
    const QString text = Texts::instance().tree()->text(QStringLiteral("app.adminDashboard.") + key);
    return text.isEmpty() ? key : text;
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
