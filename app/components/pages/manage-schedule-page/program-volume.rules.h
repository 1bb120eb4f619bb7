#pragma once

#include "components/shared/interactive-anatomy-view/routine-anatomy-tallies.h"
#include "utils/program-page-state-muscle-groups-volume.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the two drop-downs of a program volume view hold: the whole program ("program") or one phase's id,
/// and all sets ("entire") or sets per week ("weekly"). The whole program is never shown per week.
struct ProgramVolumeChoice {
    static constexpr const char *kProgram = "program";
    static constexpr const char *kEntire = "entire";
    static constexpr const char *kWeekly = "weekly";

    std::string volumeMode = kEntire;
    std::optional<std::string> phaseSelection = std::string(kProgram);

    bool isWeekly() const { return volumeMode == kWeekly; }
    bool isWholeProgram() const { return phaseSelection == kProgram; }

    /// Weekly while the whole program is chosen selects `weeklyPhase` instead (none when there is none).
    ProgramVolumeChoice withVolumeMode(const std::string &mode, const std::optional<std::string> &weeklyPhase) const;
    /// The whole program while weekly is chosen switches back to all sets.
    ProgramVolumeChoice withPhaseSelection(const std::optional<std::string> &phase) const;

    bool operator==(const ProgramVolumeChoice &) const = default;
};

/// One phase as the routine-based volume reads it: its id and, per day, the routine placed there.
struct VolumePhaseDays {
    std::optional<std::string> id;
    std::vector<std::optional<std::string>> routineIds;
};

/// The current base exercises of every loaded routine, by routine id.
using RoutineMusclesById = std::map<std::string, std::vector<anatomy::RoutineExerciseMuscles>>;

/// The sets that the routines placed on the chosen phases' days give every muscle group: a routine counts
/// once per day it is placed on, an absent set count is 0, and per week each exercise's sets are divided by
/// the phases' weeks (each phase rounded up to whole weeks) and rounded, halves away from zero, before they
/// are summed. Every listed group gets the full value, in each kind that lists it.
MuscleGroupVolumes routineMuscleGroupVolume(const std::vector<VolumePhaseDays> &phases,
                                            const ProgramVolumeChoice &choice, const RoutineMusclesById &routines);

/// Loads that may overlap, numbered so that only the result of the latest one started is kept.
class LatestLoad {
public:
    int start() { return ++m_latest; }
    bool isLatest(int load) const { return load == m_latest; }

private:
    int m_latest = 0;
};

} // namespace movara
