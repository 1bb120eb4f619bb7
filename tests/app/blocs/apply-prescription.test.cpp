#include "blocs/content-helpers.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

ExerciseBehavior appliedPrescription(std::optional<int64_t> sets, std::optional<int64_t> rest)
{
    ExerciseBehavior prescription;
    prescription.id = "p1";
    prescription.name = "Push Day";
    prescription.organizationId = "org-library";
    prescription.repRange = "8-12";
    prescription.setCount = sets;
    prescription.rest = rest;
    prescription.labels = std::vector<LabelItem>{LabelItem{"Load", "Heavy"}};
    prescription.setSpecifics = std::vector<ExerciseBehavior>(1);
    prescription.enableProgressiveOverload = true;
    return prescription;
}

TEST(ApplyPrescription, CopiesTheProgrammingButKeepsTheExercisesOwnChoicesAndSharesNothing)
{
    test::FakeModelServices services;
    BaseExerciseRoutine exercise;
    exercise.sets = 4;
    exercise.exerciseTimings.reset();
    exercise.behavior = ExerciseBehavior();
    exercise.behavior->enableProgressiveOverload = false;
    exercise.behavior->organizationId = "org-exercise";
    ExerciseBehavior prescription = appliedPrescription(std::nullopt, std::nullopt);
    content::applyPrescription(exercise, prescription);
    EXPECT_EQ(exercise.sets, 4) << "no set count leaves the sets";
    EXPECT_FALSE(exercise.exerciseTimings) << "no rest leaves the timings alone";
    EXPECT_EQ(exercise.behavior->repRange, std::optional<std::string>("8-12"));
    EXPECT_FALSE(exercise.behavior->setCount);
    EXPECT_EQ(exercise.behavior->enableProgressiveOverload, false);
    EXPECT_EQ(exercise.behavior->organizationId, std::optional<std::string>("org-exercise"));

    // Later edits of the exercise stay with it.
    exercise.behavior->setSpecifics->at(0).rest = 30;
    exercise.behavior->labels->at(0).value = "Light";
    EXPECT_FALSE(prescription.setSpecifics->at(0).rest);
    EXPECT_EQ(prescription.labels->at(0).value, "Heavy");

    content::applyPrescription(exercise, appliedPrescription(5, 90));
    EXPECT_EQ(exercise.sets, 5);
    ASSERT_TRUE(exercise.exerciseTimings);
    EXPECT_EQ(exercise.exerciseTimings->rest, 90) << "timings are made for the rest";
}

struct LoggedSetsCase {
    bool bilateral;
    int logged;
    int64_t prescribed;
    int64_t sets;
    size_t entries;
};

class ApplyPrescriptionToLoggedSets : public ::testing::TestWithParam<LoggedSetsCase> {};

TEST_P(ApplyPrescriptionToLoggedSets, CountsAndTrimsWholeSets)
{
    test::FakeModelServices services;
    const LoggedSetsCase c = GetParam();
    BaseExerciseWorkout exercise;
    exercise.isBilateral = c.bilateral;
    for (int i = 0; i < c.logged; ++i)
        exercise.addSet();
    exercise.sets.front().reps = 7;
    content::applyPrescription(exercise, appliedPrescription(c.prescribed, std::nullopt));
    EXPECT_EQ(exercise.setCount(), c.sets);
    EXPECT_EQ(exercise.sets.size(), c.entries);
    EXPECT_EQ(exercise.sets.front().reps, 7) << "the first set is kept";
    if (c.bilateral) {
        EXPECT_EQ(exercise.sets.back().isRight, true) << "no half pair left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(, ApplyPrescriptionToLoggedSets,
                         testing::Values(LoggedSetsCase{false, 3, 5, 5, 5}, LoggedSetsCase{false, 3, 1, 1, 1},
                                         LoggedSetsCase{true, 3, 5, 5, 10}, LoggedSetsCase{true, 3, 1, 1, 2},
                                         LoggedSetsCase{true, 2, 2, 2, 4}));

} // namespace
} // namespace movara
