#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.component.h"
#include "components/pages/workout-page/workout-exercise-items/set-input-view.component.h"

#include "app/players/player-fixture.h"

using namespace movara;
using namespace movara::testing;

namespace {

class SetRowTest : public PlayerTest {
protected:
    SetRowTest()
    {
        prefer("PLAY_GET_READY", false);
        prefer("AUTO_FILL_RECOMMENDATIONS", false);
    }

    /// The player of a workout of the one exercise, read from its JSON form.
    BaseExercisePlayer &playerOf(const std::string &exercise)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(exercise))}));
        return base(0);
    }

    std::unique_ptr<ExerciseSetInputs> row(int64_t index)
    {
        return std::make_unique<ExerciseSetInputs>(base(0), settings, index,
                                                   std::make_unique<VirtualTickSource>(weightClock));
    }

    std::shared_ptr<VirtualClock> weightClock = std::make_shared<VirtualClock>();
};

constexpr const char *kSides = R"({"id": "e", "name": "Lunge", "behavior": {"repRange": "8"},
    "sets": [{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}]})";

TEST_F(SetRowTest, HeadingsNumberSetsAndBothSidesOfOneSetAlike)
{
    playerOf(kSides);
    std::vector<QString> headings;
    for (int64_t i = 0; i < 4; ++i)
        headings.push_back(row(i)->heading());
    EXPECT_EQ(headings, (std::vector<QString>{"1. Set - Left", "1. Set - Right", "2. Set - Left", "2. Set - Right"}));

    playerOf(R"({"id": "e", "name": "Dip", "sets": [{}, {}]})");
    EXPECT_EQ(row(0)->heading(), "1. Set");
    EXPECT_EQ(row(1)->heading(), "2. Set");
}

TEST_F(SetRowTest, RepetitionInputTurnsCompactBelowTheWidthTheInputsNeed)
{
    playerOf(R"({"id": "e", "name": "Dip", "isWeighted": true, "behavior": {"repRange": "8", "intensity": "2"},
                 "sets": [{}]})");
    const auto weighted = row(0);
    EXPECT_EQ(weighted->fullWidth(), 392);
    EXPECT_TRUE(weighted->isRepInputCompact(391));
    EXPECT_FALSE(weighted->isRepInputCompact(392));
    EXPECT_TRUE(weighted->showsWeightInput());
    EXPECT_TRUE(weighted->showsRirInput());

    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"repRange": "8"}, "sets": [{}]})");
    const auto plain = row(0);
    EXPECT_EQ(plain->fullWidth(), 238);
    EXPECT_FALSE(plain->showsWeightInput());
    EXPECT_FALSE(plain->showsRirInput());
    EXPECT_FALSE(plain->showsBandInput());
}

TEST_F(SetRowTest, RirChoicesKeepTheSetsOwnValueAndChoosingStoresIt)
{
    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"intensity": "2"},
                 "sets": [{"intensityValue": "4"}, {"intensityValue": "2-3"}, {}]})");
    const auto own = row(0);
    EXPECT_EQ(own->rirChoices(), (QStringList{"0-1", "1-2", "2-3", "3-5", "5+", "4"}));
    EXPECT_EQ(own->rirIndex(), 5);
    EXPECT_EQ(row(1)->rirChoices().size(), 5);
    EXPECT_EQ(row(1)->rirIndex(), 2);
    EXPECT_EQ(row(2)->rirIndex(), -1);

    // Each choice reads as repetitions in reserve.
    const auto open = row(2);
    std::vector<int64_t> inReserve;
    for (const QString &choice : {"0-1", "1-2", "2-3", "3-5", "5+", "4"}) {
        open->chooseRir(choice);
        exercise(0).sets[2].intensityMetric = "RIR";
        inReserve.push_back(exercise(0).sets[2].rir());
    }
    EXPECT_EQ(inReserve, (std::vector<int64_t>{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(*exercise(0).sets[2].intensityValue, "4");
}

struct RepTextCase {
    const char *typed;
    const char *kept;
    std::optional<double> stored;
};

class RepText : public SetRowTest, public ::testing::WithParamInterface<RepTextCase> {};

TEST_P(RepText, KeepsTwoDecimalsAndReadsADecimalComma)
{
    playerOf(R"({"id": "e", "name": "Run", "sets": [{"reps": 3}]})");
    EXPECT_EQ(row(0)->typeReps(GetParam().typed), GetParam().kept);
    EXPECT_EQ(exercise(0).sets[0].reps, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(, RepText,
                         ::testing::Values(RepTextCase{"8.555", "8.55", 8.55}, RepTextCase{"abc", "", std::nullopt},
                                           RepTextCase{"12a", "12", 12}, RepTextCase{"8.", "8.", 8},
                                           RepTextCase{"2,5", "2.5", 2.5}, RepTextCase{"", "", std::nullopt}));

TEST_F(SetRowTest, MinusAndPlusStartFromNothingAndStopAtZero)
{
    playerOf(R"({"id": "e", "name": "Dip", "sets": [{}, {}, {"reps": 0}]})");
    row(0)->decreaseReps();
    row(1)->increaseReps();
    row(2)->decreaseReps();
    EXPECT_EQ(exercise(0).sets[0].reps, 0);
    EXPECT_EQ(exercise(0).sets[1].reps, 1);
    EXPECT_EQ(exercise(0).sets[2].reps, 0);
}

TEST_F(SetRowTest, RepetitionsPersistTheWorkoutOneSecondAfterTheLastChange)
{
    playerOf(R"({"id": "e", "name": "Dip", "sets": [{}]})");
    const auto first = row(0);
    first->typeReps("8");
    shots.advance(std::chrono::milliseconds(900));
    first->typeReps("9");
    shots.advance(std::chrono::milliseconds(900));
    EXPECT_EQ(persists, 0);
    shots.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(persists, 1);
}

TEST_F(SetRowTest, TypedWeightIsStoredAtOnceAndCommittedOncePausedFor800Ms)
{
    prefer("AUTO_FILL_WEIGHT", true);
    playerOf(R"({"id": "e", "name": "Dip", "isWeighted": true, "sets": [{}, {}, {}]})");
    const auto first = row(0);
    first->typeWeight("6");
    weightClock->advance(500);
    first->typeWeight("62,5");
    EXPECT_EQ(exercise(0).sets[0].weight, 62.5);
    EXPECT_EQ(exercise(0).sets[0].weightUnit, "kg");
    weightClock->advance(799);
    EXPECT_FALSE(exercise(0).sets[1].weight.has_value());
    EXPECT_TRUE(first->isWeightCommitPending());
    // The commit fills the later sets, once.
    weightClock->advance(1);
    EXPECT_EQ(exercise(0).sets[1].weight, 62.5);
    EXPECT_EQ(exercise(0).sets[2].weight, 62.5);
    EXPECT_FALSE(first->isWeightCommitPending());
    exercise(0).sets[2].weight = 70;
    weightClock->advance(5000);
    EXPECT_EQ(exercise(0).sets[2].weight, 70);

    // A row that goes away keeps the typed weight but commits nothing.
    auto second = row(1);
    second->typeWeight("80");
    second.reset();
    weightClock->advance(1000);
    EXPECT_EQ(exercise(0).sets[1].weight, 80);
    EXPECT_EQ(exercise(0).sets[2].weight, 70);
}

TEST_F(SetRowTest, BackgroundShowsACompletedSetOverTheCurrentOne)
{
    playerOf(R"({"id": "e", "name": "Dip", "sets": [{"reps": 8}, {}]})");
    EXPECT_EQ(getSetBackground(&exercise(0).sets[0], true, true), "success");
    EXPECT_EQ(getSetBackground(&exercise(0).sets[1], true, true), "primaryAccent");
    EXPECT_EQ(getSetBackground(&exercise(0).sets[1], false, true), "background10");
    EXPECT_EQ(getSetBackground(nullptr, true, false), "background10");
    EXPECT_EQ(row(0)->background(), "success");
    EXPECT_EQ(row(1)->background(), "background10");
    EXPECT_EQ(row(0)->chipFill(), "success");
    EXPECT_EQ(row(1)->chipFill(), "background05");
}

TEST_F(SetRowTest, CheckBoxUndoesATimedSetAndStampsOneWithRepetitionsAgain)
{
    playerOf(R"({"id": "e", "name": "Plank", "behavior": {"rest": 60},
                 "sets": [{"timestamp": 1000}, {"reps": 8, "timestamp": 1000}, {}]})");
    row(0)->toggleCompleted();
    EXPECT_FALSE(exercise(0).sets[0].timestamp.has_value());

    const auto done = row(1);
    const int64_t before = services::nowMs();
    done->toggleCompleted();
    // The system clock may tick between the stamp and this check.
    ASSERT_TRUE(exercise(0).sets[1].timestamp.has_value());
    EXPECT_GE(*exercise(0).sets[1].timestamp, before);
    EXPECT_LE(*exercise(0).sets[1].timestamp, services::nowMs());
    EXPECT_EQ(exercise(0).sets[1].reps, 8);
    EXPECT_TRUE(state(0).isResting());
    EXPECT_EQ(base(0).currentSetIndex(), 1);
}

TEST_F(SetRowTest, BandOptionsListMediumBeforeHeavy)
{
    std::vector<std::optional<ResistanceBandValue>> values;
    for (const ResistanceBandOption *option : bandOptionsInOrder())
        values.push_back(option->value);
    EXPECT_EQ(values, (std::vector<std::optional<ResistanceBandValue>>{
                          std::nullopt, ResistanceBandValue::ultra_light, ResistanceBandValue::light,
                          ResistanceBandValue::medium, ResistanceBandValue::heavy, ResistanceBandValue::super_heavy}));
}

} // namespace
