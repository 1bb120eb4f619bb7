#include "players/pose-estimation.interpreter.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include "player-fixture.h"

using namespace movara;
using namespace movara::test_support;

namespace {

RepTrackingConfig config(const char *json)
{
    return RepTrackingConfig::fromJson(Json::parse(json));
}

struct MergeCase {
    const char *name;
    std::optional<const char *> preset;
    std::optional<const char *> exercise;
    /// The tracking joint of the result, none for no configuration.
    std::optional<std::string> joint;
    size_t gates = 0;
};

class RuleConfig : public PlayerTest, public testing::WithParamInterface<MergeCase> {
protected:
    PoseEstimationInterpreter rules{PoseEstimationInterpreter::Services{settings, [this] { return player.get(); }}};
};

TEST_P(RuleConfig, MergesThePresetOverTheExercise)
{
    BaseExerciseWorkout squat = exerciseWithSets("Squat", 2);
    if (GetParam().exercise)
        squat.repTrackingConfig = config(*GetParam().exercise);
    // Without a selected progression the exercise is its own preset: the preset's configuration is given as a
    // progression's.
    if (GetParam().preset) {
        Progression level = Progression::fromJson(Json::parse(R"({"id": "p1", "name": "Level"})"));
        level.repTrackingConfig = config(*GetParam().preset);
        squat.progressions = std::vector<ValuePtr<Progression>>{ValuePtr<Progression>(level)};
        squat.selectedProgressionId = "p1";
    }
    makePlayer(workoutOf({std::move(squat)}));
    const ExerciseRepConfig *built = rules.repConfig();
    EXPECT_EQ(built ? std::optional<std::string>(built->trackingJoint) : std::nullopt, GetParam().joint);
    if (built) {
        EXPECT_EQ(built->gates.size(), GetParam().gates);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RuleConfig,
    testing::Values(
        MergeCase{"NoneAtAll", std::nullopt, std::nullopt, std::nullopt},
        MergeCase{"UnknownJoint", R"({"trackingJoint": "wrist"})", std::nullopt, std::nullopt},
        MergeCase{"ExerciseFillsTheJoint", R"({})", R"({"trackingJoint": "knee"})", "knee"},
        MergeCase{"PresetJointWins", R"({"trackingJoint": "hip"})", R"({"trackingJoint": "knee"})", "hip"},
        MergeCase{"ExerciseMakesItStatic", R"({"trackingJoint": "knee"})", R"({"isStatic": true})", std::nullopt},
        MergeCase{"PresetKeepsItMoving", R"({"trackingJoint": "knee", "isStatic": false})", R"({"isStatic": true})", "knee"},
        MergeCase{"GatesComeWhole",
                  R"({"trackingJoint": "elbow", "gates": [{"type": "jointPlanted", "joint": "wrist"}]})",
                  R"({"gates": [{"type": "jointPlanted", "joint": "hip"}, {"type": "jointPlanted", "joint": "knee"}]})",
                  "elbow", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RuleGates, KeepOnlyTheGatesThatCanWork)
{
    test_support::FakePreferences preferences;
    AppSettings settings{preferences};
    const std::optional<ExerciseRepConfig> built = ExerciseRepConfig::fromRepTrackingConfig(config(R"({
        "trackingJoint": "knee", "isNegative": true, "gates": [
            {"type": "jointAngleRange", "joint": "ankle", "minAngle": 10},
            {"type": "jointAngleRange", "joint": "knee"},
            {"type": "landmarkAlignment", "landmarks": ["leftHip"], "axis": "horizontal"},
            {"type": "landmarkAlignment", "landmarks": ["leftHip", "rightHip"], "axis": "horizontal"},
            {"type": "jointPlanted"},
            {"type": "jointPlanted", "joint": "ankle"},
            {"type": "wobble"}]})"),
                                                                                           settings);
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->isNegative);
    EXPECT_EQ(built->jointConfigs[0].side, "right");
    EXPECT_EQ(built->jointConfigs[1].vertex, PoseLandmarkType::leftKnee);
    ASSERT_EQ(built->gates.size(), 3u);
    const auto &range = std::get<JointAngleRangeGate>(built->gates[0]);
    EXPECT_EQ(range.minAngle, 0);
    EXPECT_EQ(range.maxAngle, 360);
    EXPECT_EQ(range.jointConfigs, *jointAngleConfigsFor("knee"));
    EXPECT_TRUE(std::get<LandmarkAlignmentGate>(built->gates[1]).horizontal);
    EXPECT_EQ(std::get<JointPlantedGate>(built->gates[2]).debugText, "init n=0/20 t=0.200");
}

class RuleInterpreterTest : public PlayerTest {
protected:
    PoseEstimationInterpreter rules{PoseEstimationInterpreter::Services{settings, [this] { return player.get(); }}};
};

TEST_F(RuleInterpreterTest, TheSameConfigurationIsNotBuiltTwiceUntilItChanges)
{
    BaseExerciseWorkout squat = exerciseWithSets("Squat", 2);
    squat.repTrackingConfig = config(R"({"trackingJoint": "knee"})");
    makePlayer(workoutOf({std::move(squat)}));
    EXPECT_EQ(rules.exerciseDetectionConfig(), "knee");
    EXPECT_EQ(rules.exerciseDetectionConfig(), "knee");
    EXPECT_EQ(rules.configBuilds(), 1);
    exercise(0).repTrackingConfig = config(R"({"trackingJoint": "hip"})");
    EXPECT_EQ(rules.exerciseDetectionConfig(), "hip");
    EXPECT_EQ(rules.configBuilds(), 2);
    rules.resetState();
    EXPECT_EQ(rules.exerciseDetectionConfig(), "hip");
    EXPECT_EQ(rules.configBuilds(), 3);
    EXPECT_EQ(rules.status().value(), false);
}

TEST_F(RuleInterpreterTest, AFinishedSetGetsNoRuleCount)
{
    makePlayer(workoutOf({exerciseWithSets("Squat", 2)}));
    exercise(0).sets[0].repsVisuallyDetected = 3;
    rules.onSetFinished(false);
    EXPECT_EQ(exercise(0).sets[0].repsVisuallyDetected, 0);
    EXPECT_EQ(rules.exerciseName(), "Squat");
}

} // namespace
