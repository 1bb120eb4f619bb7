#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(ExerciseStateHelper, PhaseOrderFollowsTheDirectionOfTheMovement)
{
    using S = ExerciseState;
    struct Case {
        const char *extra;
        std::vector<ExerciseState> order;
    };
    const char *timings = R"(, "exerciseTimings": {"holdDown": 1, "positives": 2, "hold": 0, "negatives": 3})";
    const Case cases[] = {
        {timings, {S::HoldDown, S::Positive, S::Negative}},
        {R"(, "isPushing": true, "exerciseTimings": {"holdDown": 1, "positives": 2, "hold": 0, "negatives": 3})",
         {S::Negative, S::HoldDown, S::Positive}},
        {R"(, "isPushing": true, "exerciseTimings": {"holdDown": 1, "positives": 1, "hold": 1, "negatives": -1})",
         {S::Hold, S::Negative, S::HoldDown, S::Positive}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        const auto preset = ExercisePreset::fromJson(Json::parse(std::string(R"({"id": "p", "name": "n")") + c.extra + "}"));
        EXPECT_EQ(ExerciseStateHelper::getExerciseStateOrder(preset), c.order);
    }
    EXPECT_EQ(toString(ExerciseState::ChallengeRest), "ExerciseState.ChallengeRest");
}

TEST(ExerciseStateHelper, LabelsBeforeAndAfterTheStart)
{
    test::FakeModelServices services;
    services.texts = {{"workout.exerciseState.negative", "Negative"}, {"workout.exerciseState.positive", "Positive"},
                      {"workout.exerciseState.getReady", "Mach dich bereit"}, {"workout.exerciseState.static", "Hold"}};
    using S = ExerciseState;
    struct Case {
        ExerciseState state;
        bool started;
        const char *label;
    };
    for (const Case &c : {Case{S::Negative, false, "Negative"}, Case{S::Positive, false, "Start"},
                          Case{S::Positive, true, "Positive"}, Case{S::ChallengeRest, true, ""},
                          Case{S::GetReady, false, "Mach dich bereit"}, Case{S::Exercising, false, "Start"},
                          Case{S::Static, true, "Hold"}, Case{S::HoldDown, false, "Start"}}) {
        SCOPED_TRACE(toString(c.state));
        EXPECT_EQ(ExerciseStateHelper::getStateName(c.state, c.started), c.label);
    }
}
