#include "api/dataconnect/presets-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "host/services/routine-access-fixture.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;

namespace {

/// The App signed in on an embedded back end that holds the catalogue built into the program.
class BuiltInCatalogue : public movara::test_support::RoutineAccessEndToEnd {
protected:
    void SetUp() override
    {
        backend.setInstallsBuiltInCatalogue(true);
        RoutineAccessEndToEnd::SetUp();
    }
};

TEST_F(BuiltInCatalogue, EveryRoutineOfTheLibraryOpensAndStartsAsAWorkout)
{
    const auto page = settled(dataconnect::fetchRoutinesPaginatedDataConnect(50, 0, true, std::string("name")));
    std::vector<std::string> catalogueIds;
    std::vector<std::string> followAlongIds;
    for (const Routine &listed : page.items)
        if (listed.creatorUid == std::optional<std::string>("movara-catalogue"))
            (listed.workoutType == WorkoutType::FOLLOW_ALONG ? followAlongIds : catalogueIds).push_back(listed.id);
    ASSERT_EQ(catalogueIds.size(), 6u);
    // The ride is followed along with, not started set by set: it opens as a follow-along routine.
    ASSERT_EQ(followAlongIds, std::vector<std::string>{"catalogue-routine-easy-spin-ride"});
    const auto ride = settled(dataconnect::fetchRoutineWithExercisesDataConnect(followAlongIds.front()));
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->workoutType, WorkoutType::FOLLOW_ALONG);
    EXPECT_EQ(ride->name, "Easy Spin Ride");

    for (const std::string &id : catalogueIds) {
        SCOPED_TRACE(id);
        auto routine = settled(dataconnect::fetchRoutineWithExercisesDataConnect(id));
        ASSERT_TRUE(routine && routine->storedExercises && !routine->storedExercises->empty());
        Workout workout = Workout::fromRoutine(*routine);
        EXPECT_EQ(workout.exercises().size(), routine->storedExercises->size());
        ASSERT_FALSE(workout.getCurrentBaseExercises().empty());
        for (const auto *exercise : workout.getCurrentBaseExercises()) {
            SCOPED_TRACE(exercise->id);
            EXPECT_TRUE(exercise->muscleGroups && !exercise->muscleGroups->empty());
            ASSERT_TRUE(exercise->presetId);
            const auto preset = settled(dataconnect::fetchPresetDataConnect(*exercise->presetId));
            ASSERT_TRUE(preset.has_value());
            EXPECT_EQ(preset->name, exercise->name);
        }
    }
}

} // namespace
