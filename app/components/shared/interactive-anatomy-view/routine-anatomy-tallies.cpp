#include "components/shared/interactive-anatomy-view/routine-anatomy-tallies.h"

#include <algorithm>
#include <cmath>

namespace movara::anatomy {

namespace {

int routineSetsOf(const RoutineExerciseMuscles &exercise)
{
    return exercise.sets.value_or(1);
}

void addRoutineVolume(MuscleGroupVolume &volume, const std::vector<std::string> &list, int sets)
{
    for (const std::string &name : getCorrectMuscleGroupList(list))
        volume[name] += sets;
}

void tallyRoutineRole(RoutineRoleTally &role, const std::vector<std::string> &list, const std::string &selected,
                      int sets, size_t position)
{
    const std::vector<std::string> names = getCorrectMuscleGroupList(list);
    if (std::find(names.begin(), names.end(), selected) == names.end())
        return;
    role.total += sets;
    role.exercises.push_back(position);
}

} // namespace

RoutineVolumes routineVolumes(const std::vector<RoutineExerciseMuscles> &exercises)
{
    RoutineVolumes volumes;
    for (const RoutineExerciseMuscles &exercise : exercises) {
        const int sets = routineSetsOf(exercise);
        addRoutineVolume(volumes.primary, exercise.primary, sets);
        addRoutineVolume(volumes.secondary, exercise.secondary, sets);
        addRoutineVolume(volumes.primaryStretched, exercise.primaryStretched, sets);
        addRoutineVolume(volumes.secondaryStretched, exercise.secondaryStretched, sets);
    }
    return volumes;
}

RoutineSheetTallies routineSheetTallies(const std::vector<RoutineExerciseMuscles> &exercises,
                                        const std::optional<std::string> &selected)
{
    RoutineSheetTallies tallies;
    if (!selected)
        return tallies;
    for (size_t i = 0; i < exercises.size(); ++i) {
        const RoutineExerciseMuscles &exercise = exercises[i];
        const int sets = routineSetsOf(exercise);
        tallyRoutineRole(tallies.primary, exercise.primary, *selected, sets, i);
        tallyRoutineRole(tallies.secondary, exercise.secondary, *selected, sets, i);
        tallyRoutineRole(tallies.primaryStretched, exercise.primaryStretched, *selected, sets, i);
        tallyRoutineRole(tallies.secondaryStretched, exercise.secondaryStretched, *selected, sets, i);
    }
    return tallies;
}

std::optional<long> RoutineSheetTallies::trainedSets() const
{
    if (primary.total <= 0 && secondary.total <= 0)
        return std::nullopt;
    return std::lround(primary.total + secondary.total / 2.0);
}

std::optional<long> RoutineSheetTallies::stretchedSets() const
{
    if (primaryStretched.total <= 0 && secondaryStretched.total <= 0)
        return std::nullopt;
    return std::lround(primaryStretched.total + secondaryStretched.total / 2.0);
}

bool RoutineSheetTallies::noExercisesIncluded() const
{
    return primary.total < 1 && secondary.total < 1 && primaryStretched.total < 1 && secondaryStretched.total < 1;
}

} // namespace movara::anatomy
