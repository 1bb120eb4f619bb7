#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.component.h"
#include "components/pages/workout-page/workout-exercise-items/set-input-view.component.h"

#include "app/players/player-fixture.h"
#include "app/players/previous-sets-source.h"
#include "support/english-record-texts.h"

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

using namespace movara;
using namespace movara::test_support;

namespace movara {
void PrintTo(const SetHeadingPill &pill, std::ostream *out)
{
    *out << pill.icon.toStdString() << "|" << pill.text.toStdString() << "|" << pill.fill.toStdString();
}
} // namespace movara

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

    /// A row that moves the workout on from a set done by typing, on a clock of its own.
    std::unique_ptr<ExerciseSetInputs> settlingRow(int64_t index, int player = 0)
    {
        return std::make_unique<ExerciseSetInputs>(base(player), settings, index, std::make_unique<VirtualTickSource>(weightClock),
                                                   std::make_unique<VirtualTickSource>(settleClock));
    }

    std::shared_ptr<VirtualClock> weightClock = std::make_shared<VirtualClock>();
    std::shared_ptr<VirtualClock> settleClock = std::make_shared<VirtualClock>();
    test::EnglishRecordTexts texts;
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
    for (const char *choice : {"0-1", "1-2", "2-3", "3-5", "5+", "4"}) {
        open->chooseRir(QString::fromLatin1(choice));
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

TEST_F(SetRowTest, TypingTheCurrentSetDoneMovesOnOnceItsInputsStandStill)
{
    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"rest": 60}, "sets": [{}, {}, {}]})");
    const auto first = settlingRow(0);
    first->typeReps("8");
    settleClock->advance(600);
    first->typeReps("9");
    settleClock->advance(999);
    EXPECT_FALSE(state(0).isResting()) << "still typing";
    settleClock->advance(1);
    EXPECT_TRUE(state(0).isResting()) << "as the check box does it";
    EXPECT_EQ(base(0).currentSetIndex(), 0);
    EXPECT_EQ(exercise(0).sets[0].reps, 9);
}

TEST_F(SetRowTest, TypingASetDoneAlreadyOrOneTheWorkoutIsNotAtMovesNothing)
{
    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"rest": 60}, "sets": [{"reps": 8}, {}, {}]})");
    const auto done = settlingRow(0);
    done->typeReps("10");
    const auto later = settlingRow(2);
    later->typeReps("7");
    settleClock->advance(5000);
    EXPECT_FALSE(state(0).isResting());
    EXPECT_FALSE(done->isTypedSetSettling());
    EXPECT_FALSE(later->isTypedSetSettling());
}

TEST_F(SetRowTest, AWeightedSetDoneByTypingWaitsForItsWeightAndATickMovesOnOnce)
{
    playerOf(R"({"id": "e", "name": "Press", "isWeighted": true, "behavior": {"rest": 60}, "sets": [{}, {}]})");
    const auto first = settlingRow(0);
    first->typeReps("10");
    settleClock->advance(3000);
    EXPECT_FALSE(state(0).isResting()) << "the weight is still to come";
    first->typeWeight("40");
    weightClock->advance(800);
    settleClock->advance(999);
    EXPECT_FALSE(state(0).isResting());
    settleClock->advance(1);
    EXPECT_TRUE(state(0).isResting());
    EXPECT_EQ(exercise(0).sets[0].weight, 40);

    // The check box before the inputs settle does it at once and leaves nothing to follow.
    base(0).stop();
    playerOf(R"({"id": "e", "name": "Press", "isWeighted": true, "behavior": {"rest": 60}, "sets": [{}, {}]})");
    const auto ticked = settlingRow(0);
    ticked->typeReps("10");
    ticked->typeWeight("40");
    ticked->toggleCompleted();
    EXPECT_TRUE(state(0).isResting());
    EXPECT_FALSE(ticked->isTypedSetSettling());
}

TEST_F(SetRowTest, TypingASupersetMembersSetDoneHandsOverToTheNextMember)
{
    makePlayer(workoutOfKinds({supersetOf({BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "a", "name": "Press", "behavior": {"rest": 30}, "sets": [{}, {}]})")),
                                           BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "b", "name": "Row", "sets": [{}, {}]})"))})}));
    BaseExercisePlayer *press = player->currentBasePlayer();
    ASSERT_TRUE(press);
    ASSERT_EQ(press->baseExercise().id, "a");
    ExerciseSetInputs row(*press, settings, 0, std::make_unique<VirtualTickSource>(weightClock),
                          std::make_unique<VirtualTickSource>(settleClock));
    row.typeReps("12");
    settleClock->advance(1000);
    EXPECT_TRUE(press->playerState().isResting()) << "the press's rest runs, as after the tick";
    clock->advance(31000);
    ASSERT_TRUE(player->currentBasePlayer());
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().id, "b") << "then the partner's set comes";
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

namespace {

ExerciseSet setRowDone(double reps, std::optional<double> weight, std::optional<std::string> level = std::nullopt)
{
    ExerciseSet set;
    set.reps = reps;
    set.weight = weight;
    set.weightUnit = "kg";
    set.selectedProgressionId = std::move(level);
    return set;
}

struct HeadingCase {
    const char *name;
    std::string exercise;
    std::vector<ExerciseSet> previous;
    std::vector<SetHeadingPill> pills;
    QString lineBelow;
};

class SetRowHeading : public SetRowTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(SetRowHeading, ShowsThePreviousResultOrThePrescriptionAndTheRestAfterTheSet)
{
    PreviousSetsSource statuses;
    statuses.sets = GetParam().previous;
    services.statuses = &statuses;
    // The overload hint would take the line's place below the inputs.
    prefer("SHOW_PROGRESSION_RECOMMENDATION", false);
    playerOf(GetParam().exercise);
    const auto first = row(0);
    EXPECT_EQ(first->headingPills(), GetParam().pills);
    EXPECT_EQ(first->previousResultLine(), GetParam().lineBelow);
}

const SetHeadingPill kSetRowRest{"pause", "01:00 REST", "background05"};

INSTANTIATE_TEST_SUITE_P(
    , SetRowHeading,
    ::testing::Values(
        // Without a prescription the previous result stands in the heading.
        HeadingCase{"previous", R"({"id": "e", "name": "Row", "isWeighted": true, "behavior": {"rest": 60}, "sets": [{}]})",
                    {setRowDone(8, 20)}, {{"history", "8 Reps + 20 kg", "background05"}, kSetRowRest}, ""},
        // With one, the prescription takes the heading and the previous result moves below the inputs.
        HeadingCase{"range",
                    R"({"id": "e", "name": "Row", "behavior": {"repRange": "8-12", "rest": 60}, "sets": [{}]})",
                    {setRowDone(9, std::nullopt)}, {{"", "8-12 Reps", "background05"}, kSetRowRest}, "9 Reps "},
        // A set done last time at another level is no previous result.
        HeadingCase{"level", R"({"id": "e", "name": "Row", "behavior": {"rest": 60}, "sets": [{"progressionId": "b"}]})",
                    {setRowDone(9, std::nullopt, "a")}, {kSetRowRest}, ""},
        HeadingCase{"nothing", R"({"id": "e", "name": "Row", "behavior": {"rest": 60}, "sets": [{}]})",
                    {setRowDone(0, std::nullopt)}, {kSetRowRest}, ""},
        HeadingCase{"emom",
                    R"({"id": "e", "name": "Row", "behavior": {"isEmom": true, "emomDuration": 45}, "sets": [{}]})",
                    {}, {{"timer", "EMOM 45S", "background05"}}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetRowTest, RestPillLightsUpWhileTheRestAfterItsSetRuns)
{
    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"rest": 60}, "sets": [{"reps": 5}, {}]})");
    row(0)->toggleCompleted();
    EXPECT_EQ(row(0)->headingPills().back().fill, "primaryAccent");
    EXPECT_EQ(row(1)->headingPills().back().fill, "background05");
}

TEST_F(SetRowTest, HeadingNamesTheLevelOnlyWhenSetsWereDoneAtSeveral)
{
    constexpr const char *kLevels = R"({"id": "e", "name": "Push-up", "selectedProgressionId": "knee",
        "progressions": [{"id": "knee", "name": "Knee Push-up"}, {"id": "full", "name": "Push-up"}],
        "sets": [{"progressionId": "full"}, {"progressionId": "knee"}, {}]})";
    playerOf(kLevels);
    EXPECT_EQ(row(0)->progressionName(), "Push-up");
    EXPECT_EQ(row(1)->progressionName(), "Knee Push-up");
    // A set without its own level is named after the selected one.
    EXPECT_EQ(row(2)->progressionName(), "Knee Push-up");

    playerOf(R"({"id": "e", "name": "Push-up", "selectedProgressionId": "knee",
                 "progressions": [{"id": "knee", "name": "Knee Push-up"}],
                 "sets": [{"progressionId": "knee"}, {}]})");
    EXPECT_EQ(row(0)->progressionName(), "");
}

TEST_F(SetRowTest, BandChoiceMarksTheSetsBandAndFillsLaterSets)
{
    prefer("AUTO_FILL_WEIGHT", true);
    playerOf(R"({"id": "e", "name": "Pull-up", "enableBandAssisted": true, "sets": [{}, {}, {}]})");
    const auto second = row(1);
    EXPECT_TRUE(second->showsBandInput());
    EXPECT_FALSE(second->bandColor().has_value());
    EXPECT_TRUE(second->bandChoices().front().isSelected);

    second->chooseBand(4);
    EXPECT_EQ(exercise(0).sets[1].resistanceBand, ResistanceBandValue::heavy);
    EXPECT_EQ(exercise(0).sets[2].resistanceBand, ResistanceBandValue::heavy);
    EXPECT_FALSE(exercise(0).sets[0].resistanceBand.has_value());
    const auto choices = second->bandChoices();
    std::vector<bool> selected;
    for (const SetBandChoice &choice : choices)
        selected.push_back(choice.isSelected);
    EXPECT_EQ(selected, (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(second->bandColor(), choices[4].color);

    // The option without a band takes it off again; a choice out of range changes nothing.
    second->chooseBand(0);
    second->chooseBand(6);
    EXPECT_FALSE(exercise(0).sets[1].resistanceBand.has_value());
}

TEST_F(SetRowTest, StopEndsTheRunningSetAndTheNoteOpensOnItsOwnSet)
{
    playerOf(R"({"id": "e", "name": "Dip", "behavior": {"rest": 60}, "sets": [{}, {"attachment": {"fileUrl": "v.mp4"}}]})");
    base(0).startSet(0);
    const auto first = row(0);
    ASSERT_TRUE(first->isActive());
    first->stop();
    EXPECT_FALSE(first->isActive());
    EXPECT_FALSE(state(0).isSetRunning());

    EXPECT_FALSE(first->showsVideoEdit());
    const auto second = row(1);
    EXPECT_TRUE(second->showsVideoEdit());
    const navigation::ExerciseSetPageOptions options = second->notePageOptions(nullptr);
    ASSERT_TRUE(options.exercise && options.exerciseSet);
    EXPECT_EQ(options.exercise->id, "e");
    EXPECT_EQ(options.exerciseSet->id, exercise(0).sets[1].id);
    EXPECT_EQ(options.isSubmissionPage, false);
}


TEST_F(SetRowTest, TheTrophyFollowsTheStoredRecordsWhileRecordsAreShown)
{
    playerOf(R"({"id": "e", "name": "Squat", "isWeighted": true, "sets": [
        {"id": "a", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 1}, {"id": "b"}]})");
    const PersonalRecords stored = PersonalRecords::fromJson(
        Json::parse(R"({"maxWeight": {"value": 90, "metric": "weightKg", "achievedAt": 1}})"));
    auto done = row(0);
    EXPECT_TRUE(done->prLabels().isEmpty()) << "no records handed in";
    done->setRecords(stored, false);
    EXPECT_TRUE(done->prLabels().isEmpty()) << "records switched off";
    done->setRecords(stored, true);
    EXPECT_EQ(done->prLabels(), (QStringList{"Max Weight", "Best 1RM", "Top Set Volume"}));
    auto open = row(1);
    open->setRecords(stored, true);
    EXPECT_TRUE(open->prLabels().isEmpty()) << "a set not yet done";
}

} // namespace
