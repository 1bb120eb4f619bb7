#include "root/services/workout-swap-sources.h"

#include "blocs/content-helpers.h"
#include "blocs/presets.state.h"
#include "blocs/schedule.state.h"

namespace movara {

QFuture<BaseExerciseRoutine> AppExerciseSwapSources::applyPreset(const BaseExerciseRoutine &routine,
                                                                 const ExercisePreset &preset)
{
    return content::applyPreset(m_presets, std::make_shared<BaseExerciseRoutine>(routine),
                                std::make_shared<const ExercisePreset>(preset))
        .then([](const std::shared_ptr<BaseExerciseRoutine> &applied) { return *applied; });
}

QFuture<std::optional<ExercisePrescription>> AppExerciseSwapSources::prescriptionForPreset(
    const std::string &scheduleId, const std::optional<std::string> &mainAbility,
    const std::optional<std::string> &phaseId, const std::string &presetId,
    const std::optional<std::string> &routineId)
{
    return ScheduleStatusState::instance().getScheduleStatus(scheduleId).then(
        [mainAbility, phaseId, presetId, routineId](const SchedulePtr &program) -> std::optional<ExercisePrescription> {
            if (!program)
                return std::nullopt;
            return program->getPrescriptionForPreset(mainAbility, phaseId, presetId, routineId);
        });
}

} // namespace movara
