// The program adjustments' tiles: which goal tiles the chosen goals call for in each edition, the summaries
// drawn from the answers, and tiles of an unexpected shape left out alone.
#include "components/pages/routine-page/adjustment-tiles.h"

#include "models/schedule/sequential-schedule.model.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using Keys = std::vector<std::string>;

Keys shownKeys(const std::vector<AdjustmentTileSlot> &built)
{
    Keys keys;
    for (const auto &slot : built)
        keys.push_back(slot ? slot->key : "<placeholder>");
    return keys;
}

QString summaryOf(const std::vector<AdjustmentTileSlot> &built, const std::string &key)
{
    for (const auto &slot : built)
        if (slot && slot->key == key)
            return slot->summary;
    return QStringLiteral("<absent>");
}

Json withGoals(std::vector<std::string> goals, std::vector<std::string> skills = {})
{
    Json answers = {{"priorities", {{"goals", goals}}}};
    if (!skills.empty())
        answers["priorities"]["skills"] = skills;
    return answers;
}

struct GoalCase {
    const char *name;
    Json answers;
    bool mobilityEdition;
    Keys tiles;
};

class GoalSection : public testing::TestWithParam<GoalCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(GoalSection, HoldsTheTilesTheChosenGoalsCallFor)
{
    EXPECT_EQ(shownKeys(goalTiles(GetParam().answers, GetParam().mobilityEdition)), GetParam().tiles);
}

INSTANTIATE_TEST_SUITE_P(
    , GoalSection,
    testing::Values(
        GoalCase{"hspuCallsForTheHandstandSchedule", withGoals({"Bodyweight/Calisthenics Skills"}, {"hspu"}), false,
                 {"goals", "skills", "handstandSchedule", "injuries"}},
        GoalCase{"otherSkillsDoNot", withGoals({"Bodyweight/Calisthenics Skills"}, {"planche"}), false,
                 {"goals", "skills", "injuries"}},
        GoalCase{"mobilitySkillsAlone", withGoals({"Achieve Mobility Skills"}), false,
                 {"goals", "mobility", "mobilitySkills", "injuries"}},
        GoalCase{"bothMobilityGoalsShowTheirPrioritiesOnce", withGoals({"Improve Mobility", "Achieve Mobility Skills"}), false,
                 {"goals", "mobility", "mobilitySkills", "mobilityAreaPrioritization", "injuries"}},
        GoalCase{"strengthAndLifts", withGoals({"Increase Overall Strength", "Improve Main Lifts"}), false,
                 {"goals", "muscleGroup", "mainLifts", "injuries"}},
        GoalCase{"noGoals", Json::object(), false, {"goals", "injuries"}},
        GoalCase{"noGoalsMobilityEdition", Json::object(), true, {"mobilityGoals", "mobilityAreaPrioritization"}},
        GoalCase{"mobilityEditionGoals", withGoals({"Improve Sports Performance", "Improve Posture", "Achieve Mobility Skills"}),
                 true, {"mobilityGoals", "mobilityAreaPrioritization", "mobilitySkills", "mobilitySports", "mobilityConditions"}},
        // Only the tile that reads the broken answer is left out.
        GoalCase{"injuriesThatAreNoList", Json{{"injuries", "wrist"}}, false, {"goals", "<placeholder>"}}),
    [](const testing::TestParamInfo<GoalCase> &info) { return std::string(info.param.name); });

struct SummaryCase {
    const char *name;
    Json answers;
    const char *tile;
    const char *summary;
};

class TileSummary : public testing::TestWithParam<SummaryCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(TileSummary, ReadsTheAnswers)
{
    std::vector<AdjustmentTileSlot> tiles = goalTiles(GetParam().answers, false);
    for (auto &slot : settingsTiles(GetParam().answers, false, nullptr))
        tiles.push_back(slot);
    EXPECT_EQ(summaryOf(tiles, GetParam().tile), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    , TileSummary,
    testing::Values(
        SummaryCase{"noGoals", Json::object(), "goals", "Define Goals & Priorities"},
        SummaryCase{"injuriesInTheirOrder", Json{{"injuries", {"wrist", "unknownKey"}}}, "injuries", "Wrist, unknownKey"},
        SummaryCase{"noInjuries", Json::object(), "injuries", "Select movements that cause pain or discomfort"},
        SummaryCase{"basicsNull", Json{{"philosophy", {{"basicsOnly", nullptr}}}}, "trainingPhilosophy",
                    "Only basic exercises (fundamentals): Off"},
        SummaryCase{"basicsStrict", Json{{"philosophy", {{"basicsOnly", "strict"}}}}, "trainingPhilosophy",
                    "Only basic exercises (fundamentals): Strict basics"},
        SummaryCase{"basicsUnknown", Json{{"philosophy", {{"basicsOnly", "all"}}}}, "trainingPhilosophy",
                    "Only basic exercises (fundamentals): Off"}),
    [](const testing::TestParamInfo<SummaryCase> &info) { return std::string(info.param.name); });

TEST(SettingsTiles, FollowTheWarmupsAndTheScheduleAndNameTheMissedWorkoutBehaviour)
{
    test::EnglishRecordTexts english;
    const Json answers = {{"schedule", {{"selectedDays", {true, false, false, false, false, false, false}}}}};
    EXPECT_EQ(shownKeys(settingsTiles(answers, false, nullptr)), (Keys{"equipment", "phaseSelection", "trainingPhilosophy"}));
    SequentialSchedule schedule;
    EXPECT_EQ(shownKeys(settingsTiles(answers, true, &schedule)),
              (Keys{"equipment", "warmupSettings", "phaseSelection", "trainingPhilosophy", "missedWorkoutBehavior"}));
    // The behaviour's page reads the training weekdays, which answers without a schedule do not have.
    EXPECT_EQ(shownKeys(settingsTiles(Json::object(), false, &schedule)),
              (Keys{"equipment", "phaseSelection", "trainingPhilosophy", "<placeholder>"}));

    const std::pair<std::optional<int64_t>, const char *> labels[] = {
        {std::nullopt, "Automatic Rescheduling"}, {0, "Automatic Rescheduling"}, {1, "No Rescheduling"},
        {2, "Rescheduling only to selected weekdays"}, {7, "Automatic Rescheduling"}};
    for (const auto &[behavior, label] : labels) {
        schedule.handleMissedWorkouts = behavior;
        EXPECT_EQ(summaryOf(settingsTiles(answers, false, &schedule), "missedWorkoutBehavior"), label);
    }
}

} // namespace
} // namespace movara
