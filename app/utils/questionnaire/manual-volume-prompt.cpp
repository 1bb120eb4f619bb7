#include "utils/questionnaire/manual-volume-prompt.h"

#include "models/schedule/sequential-schedule.model.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

namespace movara::questionnaire {

namespace {

/// The stored value at a key of a section, null when absent: the two read the same.
Json storedValue(const Json &questionnaire, const char *section, const char *key)
{
    if (!questionnaire.is_object())
        return nullptr;
    const auto found = questionnaire.find(section);
    if (found == questionnaire.end() || !found->is_object())
        return nullptr;
    const auto value = found->find(key);
    return value == found->end() ? Json(nullptr) : *value;
}

/// Every ability of every category of the phases, const or not as the phases are.
template <typename Phases, typename Visit>
void forEachAbility(Phases &phases, Visit visit)
{
    for (auto &phase : phases)
        if (phase.abilityConfig && phase.abilityConfig->categories)
            for (auto &category : *phase.abilityConfig->categories)
                if (category.abilities)
                    for (auto &ability : *category.abilities)
                        visit(phase, ability);
}

} // namespace

bool weeklyVolumeAnswersChanged(const Json &edited, const Json &old)
{
    return getWorkoutDurationInt(edited) != getWorkoutDurationInt(old) ||
           getWorkoutFrequency(edited) != getWorkoutFrequency(old) ||
           storedValue(edited, "schedule", "specifyDuration") != storedValue(old, "schedule", "specifyDuration") ||
           storedValue(edited, "philosophy", "timeEfficiency") != storedValue(old, "philosophy", "timeEfficiency");
}

std::vector<std::string> manualVolumeChanges(const SequentialSchedule &schedule)
{
    std::vector<std::string> lines;
    if (const std::vector<SchedulePhase> *phases = schedule.workingPhases())
        forEachAbility(*phases, [&lines](const SchedulePhase &phase, const AbilityConfig &ability) {
            if (ability.isManualVolume != std::optional<bool>(true))
                return;
            const std::string volume = ability.totalVolume ? std::to_string(*ability.totalVolume) : "Unknown";
            lines.push_back("Changed " + ability.name.value_or("") + " volume of " + phase.title.value_or("") + " to " +
                            volume + " sets");
        });
    return lines;
}

std::optional<ManualVolumePrompt> manualVolumePrompt(const Json &edited, const SequentialSchedule &schedule)
{
    if (!weeklyVolumeAnswersChanged(edited, schedule.questionnaire.value_or(Json::object())))
        return std::nullopt;
    const std::vector<std::string> lines = manualVolumeChanges(schedule);
    if (lines.empty())
        return std::nullopt;
    std::string list;
    for (size_t line = 0; line < lines.size() && line < 3; ++line)
        list += (line ? "\n- " : "- ") + lines[line];
    const std::string extra =
        lines.size() > 3 ? services::text("program.manualVolumePrompt.extra", {{"count", std::to_string(lines.size() - 3)}})
                         : std::string();
    return ManualVolumePrompt{services::text("program.manualVolumePrompt.title"),
                              services::text("program.manualVolumePrompt.description", {{"changes", list}, {"extra", extra}}),
                              services::text("program.manualVolumePrompt.keep"),
                              services::text("program.manualVolumePrompt.overwrite")};
}

void overwriteManualVolume(SequentialSchedule &schedule)
{
    std::vector<SchedulePhase> *phases = schedule.workingPhases();
    if (phases)
        forEachAbility(*phases, [](SchedulePhase &, AbilityConfig &ability) { ability.isManualVolume = false; });
}

QFuture<void> userPromptOverwriteManualVolume(const Json &questionnaire, std::shared_ptr<SequentialSchedule> schedule,
                                              const AskOverwriteManualVolume &ask)
{
    if (!schedule)
        return QtFuture::makeReadyFuture();
    const auto prompt = manualVolumePrompt(questionnaire, *schedule);
    if (!prompt)
        return QtFuture::makeReadyFuture();
    // The schedule is changed only after the answer, never while the question is open.
    return ask(*prompt).then([schedule](const std::optional<bool> &overwrite) {
        if (overwrite == std::optional<bool>(true))
            overwriteManualVolume(*schedule);
    });
}

} // namespace movara::questionnaire
