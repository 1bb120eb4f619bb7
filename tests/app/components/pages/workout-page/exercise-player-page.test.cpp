#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-new.page.h"
#include "components/pages/workout-page/workout-exercise-items/set-counter.component.h"
#include "components/pages/workout-page/workout-page.services.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"
#include "support/log-capture.h"

using namespace movara;
using namespace movara::test_support;

namespace movara {
void PrintTo(const ExerciseSummaryGroup &group, std::ostream *out)
{
    *out << group.text.toStdString() << "|" << group.delta.toStdString();
}
void PrintTo(const SetCounterChip &chip, std::ostream *out)
{
    *out << (chip.isRest ? "rest " : "set ") << chip.label.toStdString() << "|" << chip.side.toStdString() << "|"
         << chip.fill.toStdString();
}
} // namespace movara

namespace {

TEST(ExercisePageLayoutTest, SwitchesAtTheTwoBreakpoints)
{
    const std::vector<std::pair<double, ExercisePageLayout>> cases = {
        {1199, ExercisePageLayout::mobile},  {1200, ExercisePageLayout::tablet},
        {1500, ExercisePageLayout::tablet},  {1500.5, ExercisePageLayout::desktop},
        {800, ExercisePageLayout::mobile},   {1600, ExercisePageLayout::desktop}};
    for (const auto &[width, layout] : cases)
        EXPECT_EQ(exercisePageLayout(width), layout) << width;
}

struct PlayerSummaryCase {
    const char *name;
    const char *exercise;
    const char *previous;
    bool withVolume;
    std::vector<ExerciseSummaryGroup> groups;
};

class ExerciseSummaryTest : public ::testing::TestWithParam<PlayerSummaryCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(ExerciseSummaryTest, ShowsTheMeansOfTheSetsDoneWithTheirChangeSinceLastTime)
{
    BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(Json::parse(GetParam().exercise));
    std::optional<BaseExerciseWorkout> previous;
    if (GetParam().previous)
        previous = BaseExerciseWorkout::fromJson(Json::parse(GetParam().previous));
    EXPECT_EQ(exerciseSummary(exercise, previous ? &*previous : nullptr, GetParam().withVolume), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseSummaryTest,
    ::testing::Values(
        PlayerSummaryCase{"deltas",
                    R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [
                        {"reps": 10, "weight": 50, "weightUnit": "kg"}, {"reps": 10, "weight": 55, "weightUnit": "kg"}, {}]})",
                    R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [{"reps": 10, "weight": 55, "weightUnit": "kg"}]})",
                    true,
                    {{"ø 10 Reps", " (+0)"}, {"ø 52.50 kg", " (-2.50)"}, {"ø 70 kg 1RM", " (-3.33)"},
                     {"Σ 1050 kg Vol", " (+500)"}}},
        // The all-sets page leaves the volume out; a previous workout without figures gives no change.
        PlayerSummaryCase{"no previous figures",
                    R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [{"reps": 8, "weight": 20, "weightUnit": "kg"}]})",
                    R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [{"reps": 0}]})", false,
                    {{"ø 8 Reps", ""}, {"ø 20 kg", ""}, {"ø 25.33 kg 1RM", ""}}},
        PlayerSummaryCase{"repetitions", R"({"id": "e", "name": "Dip", "sets": [{"reps": 8}, {"reps": 7}]})",
                    R"({"id": "e", "name": "Dip", "sets": [{"reps": 8}]})", false, {{"ø 7.50 Reps", " (-0.50)"}}},
        // Sets done at another level than the selected one stay out.
        PlayerSummaryCase{"selected level",
                    R"({"id": "e", "name": "Dip", "selectedProgressionId": "a", "progressions": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
                        "sets": [{"reps": 8, "progressionId": "a"}, {"reps": 20, "progressionId": "b"}, {"reps": 6}]})",
                    nullptr, false, {{"ø 7 Reps", ""}}},
        // A set logged in pounds counts in kilograms: 44.0924 lbs are 20 kg.
        PlayerSummaryCase{"kg and lbs",
                    R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [
                        {"reps": 1, "weight": 41, "weightUnit": "kg"}, {"reps": 1, "weight": 44.0924, "weightUnit": "lbs"}]})",
                    nullptr, true, {{"ø 1 Reps", ""}, {"ø 30.50 kg", ""}, {"ø 31.52 kg 1RM", ""}, {"Σ 61 kg Vol", ""}}},
        PlayerSummaryCase{"nothing done", R"({"id": "e", "name": "Row", "isWeighted": true, "sets": [{}, {}]})", nullptr, true, {}}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

class SetCounterTest : public PlayerTest {
protected:
    SetCounterTest() { prefer("PLAY_GET_READY", false); }

    BaseExercisePlayer &playerOf(const std::string &exercise)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(exercise))}));
        return base(0);
    }

    test::EnglishRecordTexts texts;
};

TEST_F(SetCounterTest, OneSetHasNoCounterAndTwoHaveASetAndARestChipEach)
{
    EXPECT_TRUE(setCounterChips(playerOf(R"({"id": "e", "name": "Dip", "sets": [{}]})")).empty());

    BaseExercisePlayer &two = playerOf(R"({"id": "e", "name": "Dip", "behavior": {"rest": 90}, "sets": [{"reps": 5}, {}]})");
    EXPECT_EQ(setCounterChips(two), (std::vector<SetCounterChip>{{false, "1. Set", "", "primaryAccent"},
                                                                  {true, "01:30", "", "foreground"},
                                                                  {false, "2. Set", "", "foreground"},
                                                                  {true, "01:30", "", "foreground"}}));
    // During the rest after the first set its rest chip is lit and the set shows as done.
    two.startRestForSet(0);
    const auto resting = setCounterChips(two);
    EXPECT_EQ(resting[0].fill, "success");
    EXPECT_EQ(resting[1].fill, "primaryAccent");
    // With every set done the current set is past the end: nothing is lit.
    exercise(0).sets[1].reps = 5;
    exercise(0).setCurrentSet(2);
    state(0).setExerciseState(ExerciseState::Exercising);
    for (const SetCounterChip &chip : setCounterChips(two))
        EXPECT_NE(chip.fill, "primaryAccent") << chip.label.toStdString();
}

TEST_F(SetCounterTest, SidesShareOneNumberInChipsAndBadges)
{
    BaseExercisePlayer &player = playerOf(R"({"id": "e", "name": "Lunge",
        "sets": [{"isLeft": true, "reps": 5}, {"isRight": true}, {"isLeft": true}, {"isRight": true}]})");
    std::vector<QString> labels, sides, badges;
    for (const SetCounterChip &chip : setCounterChips(player)) {
        if (!chip.isRest) {
            labels.push_back(chip.label);
            sides.push_back(chip.side);
        }
    }
    for (int64_t i = 0; i < 4; ++i)
        badges.push_back(setItemIndexLabel(exercise(0), i));
    EXPECT_EQ(labels, (std::vector<QString>{"1. Set", "1. Set", "2. Set", "2. Set"}));
    EXPECT_EQ(sides, (std::vector<QString>{"Left", "Right", "Left", "Right"}));
    EXPECT_EQ(badges, (std::vector<QString>{"1L", "1R", "2L", "2R"}));
    EXPECT_EQ(setItemIndexFill(&exercise(0).sets[0]), "success");
    EXPECT_EQ(setItemIndexFill(&exercise(0).sets[1]), "foreground");
}

TEST_F(SetCounterTest, AddingASetToABilateralExerciseAddsBothSides)
{
    BaseExercisePlayer &player = playerOf(R"({"id": "e", "name": "Lunge", "isBilateral": true,
        "sets": [{"isLeft": true}, {"isRight": true}]})");
    player.addSet();
    ASSERT_EQ(exercise(0).sets.size(), 4u);
    EXPECT_EQ(exercise(0).sets[2].isLeft, true);
    EXPECT_EQ(exercise(0).sets[3].isRight, true);
    EXPECT_EQ(setItemIndexLabel(exercise(0), 3), "2R");
}

class ExercisePlayerPageWiringTest : public SetCounterTest {
protected:
    std::unique_ptr<ExercisePlayerPageViewModel> page(BaseExercisePlayer &player)
    {
        WorkoutPageServices wired;
        wired.settings = &settings;
        wired.ticks = [this] { return std::make_unique<VirtualTickSource>(clock); };
        wired.openPresetPage = [this](const navigation::PresetTarget &target) { opened.push_back(target); };
        return makeExercisePlayerPage(player, wired);
    }

    std::vector<navigation::PresetTarget> opened;
};

TEST_F(ExercisePlayerPageWiringTest, TheOrientationFollowsThePreferenceUntilTheWorkoutIsOver)
{
    prefer("ALLOW_LANDSCAPE_PLAYER", false);
    BaseExercisePlayer &player = playerOf(R"({"id": "e", "name": "Dip", "sets": [{}]})");
    landscape.clear();
    LogCapture logged;
    page(player).reset();
    EXPECT_EQ(landscape, std::vector<bool>{false});
    std::vector<std::string> pageLines;
    std::copy_if(logged.messages.begin(), logged.messages.end(), std::back_inserter(pageLines),
                 [](const std::string &line) { return line.find("BASE PLAYER PAGE") != std::string::npos; });
    EXPECT_EQ(pageLines, (std::vector<std::string>{"INIT BASE PLAYER PAGE Dip", "DISPOSE BASE PLAYER PAGE Dip"}));

    landscape.clear();
    player.workoutPlayer().setWorkoutFinished(true);
    page(player);
    EXPECT_TRUE(landscape.empty());
}

TEST_F(ExercisePlayerPageWiringTest, DetailsOpensThePresetOfTheExercisesLevel)
{
    BaseExercisePlayer &player =
        playerOf(R"({"id": "e", "presetId": "dip-preset", "parentPresetId": "dip-parent", "name": "Dip", "sets": [{}]})");
    page(player)->openDetails();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].ownPresetId, "dip-preset");
    EXPECT_EQ(opened[0].parentPresetId, "dip-parent");
}

TEST_F(ExercisePlayerPageWiringTest, TheWorkoutsDisabledRepInputShowsTheCounter)
{
    makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Dip", "sets": [{}, {}]})"))}));
    EXPECT_FALSE(page(base(0))->showsSetCounter());
    player->workout.disableRepInput = true;
    EXPECT_TRUE(page(base(0))->showsSetCounter());
}

} // namespace
