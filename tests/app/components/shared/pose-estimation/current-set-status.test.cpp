#include "components/shared/pose-estimation/current-set-status.view-model.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

class CurrentSetStatusTest : public PlayerTest {
protected:
    CurrentSetStatusTest()
    {
        prefer("PLAY_GET_READY", false);
        prefer("AUTO_FILL_RECOMMENDATIONS", false);
    }

    BaseExercisePlayer &playerOf(const std::string &exercise)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(exercise))}));
        // Between sets, where the fields can be typed in.
        state(0).setExerciseState(ExerciseState::Rest);
        // The player works the recommendations out as it starts; the tests choose their own.
        for (ExerciseSet &set : base(0).baseExercise().sets) {
            if (set.id) {
                set.isRecommendedWeight = true;
                set.recommendedWeight = 40;
            }
        }
        return base(0);
    }

    std::unique_ptr<CurrentSetStatusViewModel> statusOf(BaseExercisePlayer *shown)
    {
        CurrentSetStatusViewModel::Services s;
        s.player = [shown] { return shown; };
        s.liveRepCount = [this] { return live; };
        s.updates = &updates;
        s.singleShot = shots.singleShot();
        return std::make_unique<CurrentSetStatusViewModel>(std::move(s));
    }

    std::optional<int64_t> live;
    LatestValue<bool> updates;
    test::EnglishRecordTexts texts;
};

constexpr const char *kSetStatusFourPairs = R"({"id": "e", "name": "Curl", "isBilateral": true, "sets": [
    {"isLeft": true, "goal": 10}, {"isRight": true, "goal": 10}, {"isLeft": true, "goal": 10},
    {"isRight": true, "goal": 10}, {"isLeft": true, "goal": 10}, {"isRight": true, "goal": 10},
    {"isLeft": true, "goal": 10}, {"isRight": true, "goal": 10}]})";

TEST_F(CurrentSetStatusTest, ShowsTheSetOfAPairOnceWithItsSideAndTheAutoFilledCount)
{
    BaseExercisePlayer &p = playerOf(kSetStatusFourPairs);
    p.baseExercise().setCurrentSet(3);
    const auto status = statusOf(&p);
    EXPECT_EQ(status->repsFieldText(), "0");
    EXPECT_EQ(status->goalText(), "/10 Reps");
    EXPECT_TRUE(status->showsSetGroup());
    EXPECT_EQ(status->setNumberText(), "2");
    EXPECT_EQ(status->setCountText(), " / 4 Sets");
    EXPECT_EQ(status->sideText(), "Right");
    EXPECT_FALSE(status->showsAutoFillMark());
    EXPECT_FALSE(status->showsWeight()) << "an unweighted preset has no weight group";

    ExerciseSet &set = p.baseExercise().sets[3];
    set.isAutoFilled = true;
    set.recommendedReps = 8;
    status->refresh();
    EXPECT_TRUE(status->showsAutoFillMark());
    EXPECT_EQ(status->repsFieldText(), "8");

    // While the set runs, the live count shows as plain text and the mark goes.
    live = 5;
    state(0).setExerciseState(ExerciseState::Exercising);
    state(0).publish(true);
    EXPECT_TRUE(status->isActivePhase());
    EXPECT_EQ(status->displayedRepsString(), "5");
    EXPECT_FALSE(status->showsAutoFillMark());
    state(0).setExerciseState(ExerciseState::Rest);
    EXPECT_FALSE(status->isActivePhase());
}

TEST_F(CurrentSetStatusTest, WithoutAPlayerShowsZeroRepsAndIgnoresEdits)
{
    const auto status = statusOf(nullptr);
    EXPECT_EQ(status->displayedRepsString(), "0");
    EXPECT_EQ(status->goalText(), " Reps");
    EXPECT_FALSE(status->showsWeight());
    EXPECT_FALSE(status->showsSetGroup());
    status->editReps("7");
    status->editWeight("12");
    shots.advance(1s);
    EXPECT_EQ(status->repsFieldText(), "7") << "the field keeps what was typed; nothing else happens";
}

struct SetStatusFilterCase {
    const char *typed;
    const char *kept;
};

class CurrentSetNumberFilter : public testing::TestWithParam<SetStatusFilterCase> {};

TEST_P(CurrentSetNumberFilter, KeepsTheLeadingNumberWithAtMostTwoDecimals)
{
    EXPECT_EQ(CurrentSetStatusViewModel::filterNumber(GetParam().typed), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(, CurrentSetNumberFilter,
                         testing::Values(SetStatusFilterCase{"12.345", "12.34"}, SetStatusFilterCase{"1,5", "1,5"},
                                         SetStatusFilterCase{"12,345", "12,34"}, SetStatusFilterCase{"abc", ""},
                                         SetStatusFilterCase{".5", ""}, SetStatusFilterCase{"-3", ""}, SetStatusFilterCase{"7kg", "7"},
                                         SetStatusFilterCase{"60.", "60."}));

constexpr const char *kSetStatusWeighted = R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [
    {"id": "s1", "isRecommendedWeight": true, "recommendedWeight": 40},
    {"id": "s2", "isRecommendedWeight": true, "recommendedWeight": 40},
    {"id": "s3", "isRecommendedWeight": true, "recommendedWeight": 40}]})";

TEST_F(CurrentSetStatusTest, WeightShowsAtOnceAndCommitsOnce800MsAfterTheLastKey)
{
    BaseExercisePlayer &p = playerOf(kSetStatusWeighted);
    int commits = 0;
    QObject::connect(&p.playerState(), &PlayerState::stateChanged, [&commits](bool) { ++commits; });
    const auto status = statusOf(&p);
    ASSERT_TRUE(status->showsWeight());
    EXPECT_TRUE(status->showsWeightMark());
    ExerciseSet &set = p.baseExercise().sets[0];
    for (const char *typed : {"7", "72", "725"}) {
        status->editWeight(typed);
        EXPECT_EQ(set.weight, QString(typed).toDouble());
        shots.advance(500ms);
    }
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(set.isRecommendedWeight, true) << "not committed yet";
    shots.advance(300ms);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(set.weight, 725);
    EXPECT_EQ(set.isRecommendedWeight, false);
    EXPECT_EQ(set.weightUnit, "kg");

    // A decimal comma is a decimal point; letters alone store no weight.
    status->editWeight("1,5");
    EXPECT_EQ(set.weight, 1.5);
    status->editWeight("abc");
    EXPECT_EQ(status->weightFieldText(), "");
    EXPECT_EQ(set.weight, std::nullopt);
}

TEST_F(CurrentSetStatusTest, APendingWeightGoesToTheEditedSetOrIsDroppedWhenThatSetIsGone)
{
    BaseExercisePlayer &p = playerOf(kSetStatusWeighted);
    const auto status = statusOf(&p);
    auto &sets = p.baseExercise().sets;
    status->editWeight("60");
    p.baseExercise().setCurrentSet(1);
    shots.advance(800ms);
    EXPECT_EQ(sets[0].isRecommendedWeight, false) << "the edited set was committed";
    EXPECT_EQ(sets[1].isRecommendedWeight, true) << "not the set that is current now";
    EXPECT_EQ(sets[0].weight, 60);

    status->editWeight("70");
    p.removeSet(1);
    shots.advance(800ms);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].id, "s3");
    EXPECT_EQ(sets[1].isRecommendedWeight, true) << "the set that moved up is left alone";

    // Gone with the line itself: the pending commit is dropped.
    auto closing = statusOf(&p);
    p.baseExercise().setCurrentSet(0);
    closing->editWeight("80");
    closing.reset();
    sets[0].isRecommendedWeight = true;
    shots.advance(800ms);
    EXPECT_EQ(sets[0].isRecommendedWeight, true);
}

TEST_F(CurrentSetStatusTest, RepsAreStoredAtOnceAndARefreshLeavesAFocusedFieldAlone)
{
    BaseExercisePlayer &p = playerOf(kSetStatusWeighted);
    const auto status = statusOf(&p);
    ExerciseSet &set = p.baseExercise().sets[0];
    status->editReps("7");
    EXPECT_EQ(set.reps, 7);
    status->editReps("");
    EXPECT_EQ(set.reps, std::nullopt);

    status->setRepsFocused(true);
    status->editReps("9");
    set.reps = 12;
    set.weight = 55;
    updates.add(true);
    EXPECT_EQ(status->repsFieldText(), "9") << "the field being typed in keeps its text";
    EXPECT_EQ(status->weightFieldText(), "55");
    status->setRepsFocused(false);
    p.updatePlayerState();
    EXPECT_EQ(status->repsFieldText(), "12");
}

} // namespace
