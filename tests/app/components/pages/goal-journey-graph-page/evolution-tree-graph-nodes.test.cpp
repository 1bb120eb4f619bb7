#include "components/pages/goal-journey-graph-page/evolution-tree-graph-nodes.h"
#include "components/pages/goal-journey-graph-page/goal-journey-graph-nodes.h"
#include "models/schedule/sequential-schedule.model.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movara {
namespace {

class GraphNodeLooks : public testing::Test {
protected:
    static SchedulePtr program(const char *json) { return SequentialSchedule::fromJson(Json::parse(json)); }
    static ExercisePreset preset(const char *json) { return ExercisePreset::fromJson(Json::parse(json)); }
    static ExerciseEvolutionNew evolution(const char *json) { return ExerciseEvolutionNew::fromJson(Json::parse(json)); }

    test::EnglishRecordTexts texts;
};

struct StatusCase {
    const char *name;
    const char *program;
    EvoStatus status;
    const char *label;
    int borderWidth;
};

void PrintTo(const StatusCase &c, std::ostream *out) { *out << c.name; }

class EvolutionStatus : public GraphNodeLooks, public testing::WithParamInterface<StatusCase> {};

TEST_P(EvolutionStatus, TakesTheFirstStatusThatHolds)
{
    const StatusCase &c = GetParam();
    const auto look = evolutionGraphNodeLook(*program(c.program), evolution(R"({"id": "e1", "when": [{"id": "w1", "exerciseId": "a"}]})"), true);
    EXPECT_EQ(look.status, c.status);
    EXPECT_EQ(look.label, c.label);
    EXPECT_EQ(look.borderWidth, c.borderWidth);
    EXPECT_EQ(look.showsProgress, c.status == EvoStatus::pending);
    EXPECT_EQ(look.trailingIcon, c.status == EvoStatus::applied ? "undo" : "chevron_right");
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionStatus,
    testing::Values(StatusCase{"applied wins over ignored",
                               R"({"appliedExerciseEvolutionIds": ["e1"], "ignoredExerciseEvolutionIds": ["e1"]})",
                               EvoStatus::applied, "Applied", 2},
                    StatusCase{"ignored", R"({"ignoredExerciseEvolutionIds": ["e1"]})", EvoStatus::ignored, "Skipped", 2},
                    StatusCase{"every condition met", R"({"fulfilledExerciseEvolutionsLiteralIds": ["w1"]})",
                               EvoStatus::fulfilled, "Ready", 2},
                    StatusCase{"otherwise locked", "{}", EvoStatus::pending, "Locked", 1}));

TEST_F(GraphNodeLooks, ALockedEvolutionShowsItsLeastProgress)
{
    const auto e = evolution(R"({"id": "e1", "when": [{"exerciseId": "a"}, {"presetId": "b"}, {"exerciseId": "c"}],
        "actions": [{"add": {"id": "x", "name": "Muscle-up"}}, {"removeId": "a", "removed": {"id": "a", "name": "Pull-up"}},
                    {"removeId": "z"}]})");
    const auto none = evolutionGraphNodeLook(*program("{}"), e, false);
    EXPECT_EQ(none.progress, 0);
    EXPECT_EQ(none.progressText, "0%");
    EXPECT_EQ(none.trailingIcon, "");
    EXPECT_FALSE(none.tappable);

    const auto some = evolutionGraphNodeLook(*program(R"({"exerciseEvolutionProgresses": {
        "a": {"progressPercentage": 0.7}, "b": {"progressPercentage": 0.4}}})"), e, true);
    EXPECT_EQ(some.progressText, "40%");
    ASSERT_EQ(some.rows.size(), 3u);
    EXPECT_EQ(some.rows[0].sign, "+");
    EXPECT_EQ(some.rows[0].text, "Muscle-up");
    EXPECT_EQ(some.rows[1].sign, QString(QChar(0x2212)));
    EXPECT_EQ(some.rows[1].text, "Pull-up");
    EXPECT_TRUE(some.rows[1].struckThrough);
    EXPECT_EQ(some.rows[2].text, "z");
}

TEST_F(GraphNodeLooks, ARemovedExerciseShowsEveryProgressionCompleted)
{
    const auto p = preset(R"({"id": "a", "name": "Pull-up", "exerciseStatusId": "st",
        "progressions": [{"id": "p1", "name": "Negative"}, {"id": "p2", "name": ""}]})");
    const auto s = program(R"({"exerciseEvolutionProgresses": {"st": {"progressionStatuses": {"p1": {"progressPercentage": 0.3}}}}})");
    const auto removed = evolutionNodeItemLook(*s, p, false, true);
    EXPECT_TRUE(removed.hasHeader);
    ASSERT_EQ(removed.rows.size(), 2u);
    for (const auto &row : removed.rows) {
        EXPECT_TRUE(row.bar.completed);
        EXPECT_EQ(row.bar.centreText, "Completed");
    }
    EXPECT_EQ(removed.rows[1].name, "-");

    const auto kept = evolutionNodeItemLook(*s, p, true, false);
    EXPECT_TRUE(kept.current);
    EXPECT_DOUBLE_EQ(kept.rows[0].bar.value, 0.3);
    EXPECT_FALSE(kept.rows[0].bar.completed);
    EXPECT_EQ(kept.rows[1].bar.value, 0);
}

struct BarCase {
    const char *name;
    double value;
    const char *behavior;
    const char *goalDescription;
    bool completed;
    const char *centre;
    const char *percent;
    const char *goal;
};

void PrintTo(const BarCase &c, std::ostream *out) { *out << c.name; }

class ProgressBar : public GraphNodeLooks, public testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBar, ShowsCompletionOrPercentageAndGoal)
{
    const BarCase &c = GetParam();
    const auto behavior = c.behavior ? std::optional(ExerciseBehavior::fromJson(Json::parse(c.behavior))) : std::nullopt;
    const auto goalDescription = c.goalDescription ? std::optional<std::string>(c.goalDescription) : std::nullopt;
    const auto look = exercisePresetEvolutionProgressBarLook(c.value, preset(R"({"id": "a", "name": "A"})"), behavior, goalDescription);
    EXPECT_EQ(look.completed, c.completed);
    EXPECT_EQ(look.centreText, c.centre);
    EXPECT_EQ(look.percentText, c.percent);
    EXPECT_EQ(look.goalText, c.goal);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgressBar,
    testing::Values(
        BarCase{"0.999 is 99 percent", 0.999, R"({"repRange": "8", "numberOfSetsForProgress": 3})", nullptr, false, "", "99%", "3x8 Reps"},
        BarCase{"1 is completed", 1, R"({"repRange": "8"})", nullptr, true, "Completed", "", ""},
        BarCase{"the top of the rep range and its metric", 0.5, R"({"repRange": "5-8", "maxRepRange": 8, "repRangeMetric": "Sec."})",
                nullptr, false, "", "50%", "8 Sec."},
        BarCase{"a goal in seconds", 0.25, R"({"goal": 30, "repRangeMetric": null, "numberOfSetsForProgress": 1})", nullptr, false, "",
                "25%", "30 Sec."},
        BarCase{"no goal at all", 0.1, R"({"repRangeMetric": "Reps"})", nullptr, false, "", "10%", "T.B.D."},
        BarCase{"without a behaviour the goal description", 0.2, nullptr, "Hold 10 s", false, "Hold 10 s", "", ""},
        BarCase{"without a behaviour or description", 0.2, nullptr, nullptr, false, "T.B.D.", "", ""}));

TEST_F(GraphNodeLooks, ACategoryNodeShowsTheExerciseWithAnEmptyBar)
{
    const auto p = preset(R"({"id": "bench", "name": "Bench", "presetId": "bench"})");
    const auto s = program(R"({"exerciseEvolutionProgresses": {"bench": {"progressPercentage": 0.9}}})");
    const auto known = categoryNodeItemLook(*s, "Push", &p);
    EXPECT_EQ(known.title, "From Category");
    EXPECT_EQ(known.categoryName, "Push");
    ASSERT_TRUE(known.row);
    EXPECT_EQ(known.row->bar.value, 0);
    EXPECT_FALSE(categoryNodeItemLook(*s, "Push", nullptr).row);
}

TEST_F(GraphNodeLooks, JourneyBarsShowProgressAndRepetitions)
{
    const auto item = GoalJourneyItem::fromJson(Json::parse(R"({"id": "a", "current": 0.5, "minReps": 8,
        "numberOfConsecutiveSetsForProgress": 3})"));
    const auto top = goalJourneyProgressBarLook(item, false);
    EXPECT_EQ(top.percentText, "50%");
    EXPECT_EQ(top.goalText, "3x8");
    EXPECT_FALSE(top.completed);
    EXPECT_EQ(goalJourneyProgressBarLook(item, true).goalText, "3x8 Reps");
    const auto done = goalJourneyProgressBarLook(GoalJourneyItem::fromJson(Json::parse(R"({"id": "a", "current": 1})")), false);
    EXPECT_TRUE(done.completed);
    EXPECT_EQ(done.centreText, "Completed");

    const std::vector<GoalJourneyItem> items = {GoalJourneyItem::fromJson(Json::parse(R"({"id": "a", "type": "BASE_EXERCISE"})"))};
    EXPECT_EQ(goalJourneyNodeLook("a", items, std::nullopt).name, "-");
    EXPECT_EQ(goalJourneyNodeLook("missing", items, std::nullopt).kind, GoalJourneyNodeLook::Kind::missing);
}

} // namespace
} // namespace movara
