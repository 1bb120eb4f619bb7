#include "components/pages/routine-page/adjustment-options/routine-adjustments.h"

#include "utils/questionnaire/questionnaire-utils.h"

namespace movara {

Json workingQuestionnaire(const Schedule *program, const std::optional<ScheduleEntry> &day)
{
    Json answers = program && program->questionnaire && program->questionnaire->is_object() ? *program->questionnaire
                                                                                           : Json::object();
    if (day && day->adjustedQuestionnaireMin && day->adjustedQuestionnaireMin->is_object())
        for (const auto &[key, value] : day->adjustedQuestionnaireMin->items())
            answers[key] = value;
    return answers;
}

int64_t adjustedDurationMinutes(const Json &questionnaire, const Routine *routine)
{
    if (const auto minutes = movara::questionnaire::getWorkoutDurationInt(questionnaire))
        return *minutes;
    return routine && routine->calculatedDuration ? *routine->calculatedDuration / 60 : 0;
}

std::optional<std::string> selectedEquipmentPresetName(const Json &questionnaire)
{
    const Json *preset = movara::questionnaire::getSelectedEquipmentPresetMap(questionnaire);
    if (!preset || !preset->is_object())
        return std::nullopt;
    const auto name = preset->find("name");
    if (name == preset->end() || !name->is_string())
        return std::nullopt;
    return name->get<std::string>();
}

namespace {

const Json *scheduleAnswers(const Json &questionnaire)
{
    if (!questionnaire.is_object())
        return nullptr;
    const auto found = questionnaire.find("schedule");
    return found != questionnaire.end() && found->is_object() ? &*found : nullptr;
}

} // namespace

int durationChoiceIndex(const Json &questionnaire)
{
    const Json *schedule = scheduleAnswers(questionnaire);
    if (schedule) {
        const auto specify = schedule->find("specifyDuration");
        if (specify != schedule->end() && specify->is_number() && specify->get<double>() == 1)
            return 0;
        const auto duration = schedule->find("duration");
        if (duration != schedule->end() && duration->is_number())
            return static_cast<int>(duration->get<double>()) + 1;
    }
    return 1;
}

void chooseDuration(Json &questionnaire, int index)
{
    if (!scheduleAnswers(questionnaire) || index < 0 || index > 7)
        return;
    Json &schedule = questionnaire["schedule"];
    if (index == 0) {
        schedule["specifyDuration"] = 1;
        return;
    }
    schedule["specifyDuration"] = 0;
    schedule["duration"] = index - 1;
}

int64_t durationChoiceMinutes(int index)
{
    return (index - 1) * 15 + 30;
}

bool canResetAdjustments(const std::optional<ScheduleEntry> &day)
{
    return day && day->previousRoutineId && !day->workoutId;
}

} // namespace movara
