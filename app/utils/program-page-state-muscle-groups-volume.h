#pragma once

#include "models/schedule/ability-config.model.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class SequentialSchedule;

/// The four lists of muscle groups an ability trains, in the order the detail sheet reads them.
enum class MuscleGroupKind { primary, secondary, primaryStretched, secondaryStretched };
inline constexpr std::array<MuscleGroupKind, 4> kMuscleGroupKinds{
    MuscleGroupKind::primary, MuscleGroupKind::secondary, MuscleGroupKind::primaryStretched,
    MuscleGroupKind::secondaryStretched};

/// Planned sets per muscle-group name, one map per kind, the names as the abilities store them.
struct MuscleGroupVolumes {
    std::array<std::map<std::string, double>, 4> byKind;

    const std::map<std::string, double> &of(MuscleGroupKind kind) const { return byKind[static_cast<size_t>(kind)]; }
    std::map<std::string, double> &of(MuscleGroupKind kind) { return byKind[static_cast<size_t>(kind)]; }
};

/// One exercise option behind a muscle's volume: the first ability that chose it, the sets it takes and its
/// id once per contribution.
struct MuscleGroupExerciseEntry {
    std::string presetId;
    AbilityConfig ability;
    int64_t volume = 0;
    std::vector<std::string> presetIds;
};

/// One muscle's planned sets per kind, with the exercise options that contribute them, in the order first
/// reached.
struct MuscleGroupDetails {
    std::array<int64_t, 4> volumes{};
    std::array<std::vector<MuscleGroupExerciseEntry>, 4> exercises;

    int64_t volume(MuscleGroupKind kind) const { return volumes[static_cast<size_t>(kind)]; }
    const std::vector<MuscleGroupExerciseEntry> &exercisesOf(MuscleGroupKind kind) const
    {
        return exercises[static_cast<size_t>(kind)];
    }
    /// The entry of an option under a kind; none when the option does not contribute there.
    const MuscleGroupExerciseEntry *exercise(MuscleGroupKind kind, const std::string &presetId) const;
};

/// The training volume a program plans per muscle group, worked out from its phases' ability
/// configurations. The scope "program" (or none) covers every phase, any other text names one phase; the
/// period "weekly" divides by the phase's weeks, anything else means the whole phase.
struct ProgramPageStateMuscleGroupsVolume {
    static constexpr const char *kProgramScope = "program";
    static constexpr const char *kWeeklyPeriod = "weekly";

    /// None without a schedule or phases, for a phase id that no phase carries, and per week over a phase of
    /// no weeks. Each ability's share is rounded before it is added, and a name listed twice counts twice.
    static std::optional<MuscleGroupVolumes> getMuscleGroupVolume(const SequentialSchedule *schedule,
                                                                  const std::optional<std::string> &scope,
                                                                  const std::string &period);
    /// The muscle's volumes, counting an ability once per kind when it lists the muscle or a general name
    /// that stands for it, with the totals rounded at the end. None in the same cases as the heat map.
    static std::optional<MuscleGroupDetails> getDetailsForMuscleGroup(const SequentialSchedule *schedule,
                                                                      const std::string &muscleGroup,
                                                                      const std::optional<std::string> &scope,
                                                                      const std::string &period);
};

} // namespace movara
