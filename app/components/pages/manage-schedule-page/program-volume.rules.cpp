#include "components/pages/manage-schedule-page/program-volume.rules.h"

#include <cmath>

namespace movara {

ProgramVolumeChoice ProgramVolumeChoice::withVolumeMode(const std::string &mode,
                                                        const std::optional<std::string> &weeklyPhase) const
{
    ProgramVolumeChoice next = *this;
    if (mode == kWeekly && isWholeProgram())
        next.phaseSelection = weeklyPhase;
    next.volumeMode = mode;
    return next;
}

ProgramVolumeChoice ProgramVolumeChoice::withPhaseSelection(const std::optional<std::string> &phase) const
{
    ProgramVolumeChoice next = *this;
    if (phase == kProgram && isWeekly())
        next.volumeMode = kEntire;
    next.phaseSelection = phase;
    return next;
}

namespace {

void addToGroups(std::map<std::string, double> &volume, const std::vector<std::string> &groups, double value)
{
    for (const std::string &group : groups)
        volume[group] += value;
}

} // namespace

MuscleGroupVolumes routineMuscleGroupVolume(const std::vector<VolumePhaseDays> &phases,
                                            const ProgramVolumeChoice &choice, const RoutineMusclesById &routines)
{
    MuscleGroupVolumes result;
    int64_t weeks = 0;
    std::map<std::string, int64_t> occurrences;
    for (const VolumePhaseDays &phase : phases) {
        if (!choice.isWholeProgram() && (!choice.phaseSelection || phase.id != choice.phaseSelection))
            continue;
        weeks += (static_cast<int64_t>(phase.routineIds.size()) + 6) / 7;
        for (const std::optional<std::string> &routineId : phase.routineIds)
            if (routineId)
                ++occurrences[*routineId];
    }
    for (const auto &[routineId, count] : occurrences) {
        const auto routine = routines.find(routineId);
        if (routine == routines.end())
            continue;
        for (const anatomy::RoutineExerciseMuscles &exercise : routine->second) {
            const double total = static_cast<double>(exercise.sets.value_or(0)) * static_cast<double>(count);
            const double weekly = weeks < 1 ? total : std::round(total / static_cast<double>(weeks));
            const double value = choice.isWeekly() ? weekly : total;
            addToGroups(result.of(MuscleGroupKind::primary), exercise.primary, value);
            addToGroups(result.of(MuscleGroupKind::secondary), exercise.secondary, value);
            addToGroups(result.of(MuscleGroupKind::primaryStretched), exercise.primaryStretched, value);
            addToGroups(result.of(MuscleGroupKind::secondaryStretched), exercise.secondaryStretched, value);
        }
    }
    return result;
}

} // namespace movara
