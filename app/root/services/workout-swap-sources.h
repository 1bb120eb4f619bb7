#pragma once

#include "players/player-services.h"

namespace movara {

class PresetState;

/// What a swap of a running exercise for a preset reads in the App: the preset applied by the preset
/// holder, and the prescription of the program the schedule holder keeps.
class AppExerciseSwapSources : public IExerciseSwapSources {
public:
    explicit AppExerciseSwapSources(PresetState &presets) : m_presets(presets) {}

    QFuture<BaseExerciseRoutine> applyPreset(const BaseExerciseRoutine &routine, const ExercisePreset &preset) override;
    QFuture<std::optional<ExercisePrescription>> prescriptionForPreset(
        const std::string &scheduleId, const std::optional<std::string> &mainAbility,
        const std::optional<std::string> &phaseId, const std::string &presetId,
        const std::optional<std::string> &routineId) override;

private:
    PresetState &m_presets;
};

} // namespace movara
