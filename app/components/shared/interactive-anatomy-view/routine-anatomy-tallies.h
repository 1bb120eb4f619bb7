#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include <optional>
#include <string>
#include <vector>

namespace movara::anatomy {

/// What the routine muscle map reads of one current base exercise: its planned sets (absent counts 1) and
/// its four muscle-group lists (absent counts empty).
struct RoutineExerciseMuscles {
    std::optional<int> sets;
    std::vector<std::string> primary;
    std::vector<std::string> secondary;
    std::vector<std::string> primaryStretched;
    std::vector<std::string> secondaryStretched;

    bool operator==(const RoutineExerciseMuscles &) const = default;
};

/// The map's four volumes: for every name of each list, its synonyms appended, the exercise's sets added
/// (a name listed twice counts twice).
struct RoutineVolumes {
    MuscleGroupVolume primary;
    MuscleGroupVolume primaryStretched;
    MuscleGroupVolume secondary;
    MuscleGroupVolume secondaryStretched;
};
RoutineVolumes routineVolumes(const std::vector<RoutineExerciseMuscles> &exercises);

/// One role of the muscle-group sheet: its set total and the exercises (by position) that count toward it.
struct RoutineRoleTally {
    int total = 0;
    std::vector<size_t> exercises;
};
/// The sheet of the selected group: each exercise counts at most once per role.
struct RoutineSheetTallies {
    RoutineRoleTally primary;
    RoutineRoleTally secondary;
    RoutineRoleTally primaryStretched;
    RoutineRoleTally secondaryStretched;

    /// The trained and stretched summaries: the primary total and half the secondary, rounded with halves
    /// away from zero; none when neither total of the kind is above 0.
    std::optional<long> trainedSets() const;
    std::optional<long> stretchedSets() const;
    /// "No exercises included" applies: every total is below 1.
    bool noExercisesIncluded() const;
    /// A role's section shows when it lists exercises and its total is above 0.
    static bool shows(const RoutineRoleTally &role) { return !role.exercises.empty() && role.total > 0; }
};
RoutineSheetTallies routineSheetTallies(const std::vector<RoutineExerciseMuscles> &exercises,
                                        const std::optional<std::string> &selected);

} // namespace movara::anatomy
