#include "models/questionnaire-weekdays.h"

#include <algorithm>

namespace movara {

namespace {

const Json *questionnaireSchedule(const Json &questionnaire)
{
    if (!questionnaire.is_object())
        return nullptr;
    const auto it = questionnaire.find("schedule");
    return it != questionnaire.end() && it->is_object() ? &*it : nullptr;
}

std::vector<std::string> splitComponents(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void removeFirst(std::vector<std::string> &components, const std::string &value)
{
    const auto it = std::find(components.begin(), components.end(), value);
    if (it != components.end())
        components.erase(it);
}

} // namespace

std::optional<std::vector<std::vector<std::string>>> getCustomSplitCorrected(const Json &questionnaire)
{
    const Json *schedule = questionnaireSchedule(questionnaire);
    if (!schedule)
        return std::nullopt;
    const auto it = schedule->find("scheduleBuilderSelections");
    if (it == schedule->end() || !it->is_array())
        return std::nullopt;
    std::vector<std::vector<std::string>> days;
    for (const Json &day : *it)
        days.push_back(day.is_string() ? splitComponents(day.get<std::string>()) : std::vector<std::string>{});
    return days;
}

bool hasCustomSplit(const Json &questionnaire)
{
    const auto split = getCustomSplitCorrected(questionnaire);
    return split && std::any_of(split->begin(), split->end(), [](const auto &day) { return !day.empty(); });
}

std::optional<std::vector<bool>> getScheduleWeekdays(const Json &questionnaire)
{
    const Json *schedule = questionnaireSchedule(questionnaire);
    if (!schedule || schedule->value("useFrequency", Json(false)) == Json(true))
        return std::nullopt;
    if (auto split = getCustomSplitCorrected(questionnaire)) {
        std::vector<bool> days;
        for (auto &components : *split) {
            removeFirst(components, "mobility");
            removeFirst(components, "handstand");
            days.push_back(!components.empty());
        }
        return days;
    }
    const auto stored = schedule->find("selectedDays");
    if (stored == schedule->end() || !stored->is_array())
        return std::nullopt;
    std::vector<bool> days;
    for (const Json &day : *stored)
        days.push_back(day.is_boolean() && day.get<bool>());
    return days;
}

} // namespace movara
