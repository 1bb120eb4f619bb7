#include "components/pages/edit-prescription-page/programming-inputs.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include "support/log-capture.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// One behaviour under the three inputs, counting the change reports the owner gets.
class ProgrammingInputsOfABehaviour : public ::testing::Test {
protected:
    ExerciseBehavior behavior;
    int reports = 0;
    ProgrammingInputsViewModel inputs{&behavior, [this] { ++reports; }};
};

TEST_F(ProgrammingInputsOfABehaviour, EveryChangeIsWrittenAndReported)
{
    inputs.editRepRange("8-12");
    EXPECT_EQ(behavior.minRepRange, 8);
    EXPECT_EQ(behavior.maxRepRange, 12);
    EXPECT_EQ(reports, 1);
    inputs.chooseRepRangeMetric(3);
    EXPECT_EQ(behavior.repRangeMetric, std::optional<std::string>("Sec."));
    inputs.editIntensity("1-2");
    inputs.chooseIntensityMetric(1);
    EXPECT_EQ(behavior.intensityMetric, std::optional<std::string>("RPE"));
    EXPECT_EQ(reports, 4) << "the intensity metric marks an edit too";

    inputs.addTimeGoal();
    inputs.editTimeGoal("45");
    inputs.removeTimeGoal();
    EXPECT_EQ(behavior.goal, 45);
    EXPECT_FALSE(behavior.useSecondsGoal.value_or(true));
    EXPECT_FALSE(behavior.useRepGoal.value_or(false));
    EXPECT_EQ(reports, 7) << "adding, typing and removing a time goal are edits";
    EXPECT_EQ(inputs.goalText(), "45");
}

TEST_F(ProgrammingInputsOfABehaviour, TextThatCannotBeARangeKeepsTheBoundsWithAWarning)
{
    inputs.editRepRange("8-10");
    movara::test_support::LogCapture log;
    inputs.editRepRange("8-10-12");
    EXPECT_EQ(behavior.repRange, std::optional<std::string>("8-10-12"));
    EXPECT_EQ(behavior.minRepRange, 8);
    EXPECT_EQ(behavior.maxRepRange, 10);
    EXPECT_EQ(inputs.repRangeError(), "Must match pattern of number - number (E.g. 8-12)");
    EXPECT_TRUE(log.has("Can't infer rep range values"));
    inputs.editRepRange("12-8");
    EXPECT_EQ(inputs.repRangeError(), "First number must be smaller than second number");
    EXPECT_EQ(behavior.minRepRange, 12);

    behavior.repRangeMetric = "Distance";
    EXPECT_EQ(inputs.repRangeMetricIndex(), -1);
}

} // namespace
