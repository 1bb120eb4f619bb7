// The journey cards: a step's bar text, the progress page's order, and where an evolution category's
// exercise stands (shown progression, title percent, mastery).
#include "components/content-cards/evolution-category-journey.view-model.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/content-cards/goal-journey-preview.view-model.h"
#include "components/content-cards/schedule-records.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/services/exercise-status-source.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct StepCase {
    const char *name;
    Json item;
    bool completed;
    QString percent;
    QString rule;
};

class JourneyStep : public testing::TestWithParam<StepCase> {};

TEST_P(JourneyStep, ReadsAsTheBarShowsIt)
{
    const auto &c = GetParam();
    const JourneyStepProgress progress = JourneyStepProgress::of(GoalJourneyItem::fromJson(c.item));
    EXPECT_EQ(progress.completed, c.completed);
    if (!c.completed) {
        EXPECT_EQ(progress.percent, c.percent);
    }
    EXPECT_EQ(progress.rule, c.rule);
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyStep,
    testing::Values(StepCase{"exactlyReached", {{"current", 1.0}}, true, "", ""},
                    StepCase{"aboveOne", {{"current", 1.4}, {"minReps", 8}}, true, "", "8"},
                    // The whole part, never rounded up to 100.
                    StepCase{"almostReached", {{"current", 0.999}}, false, "99%", ""},
                    StepCase{"threeSetsOfEight",
                             {{"current", 0.456}, {"minReps", 8}, {"numberOfConsecutiveSetsForProgress", 3}}, false,
                             "45%", "3x8"},
                    StepCase{"oneSet", {{"current", 0.456}, {"minReps", 8}, {"numberOfConsecutiveSetsForProgress", 1}},
                             false, "45%", "8"},
                    StepCase{"setsUnset", {{"current", 0.2}, {"minReps", 10}}, false, "20%", "10"},
                    StepCase{"noProgressYet", Json::object(), false, "0%", ""}),
    [](const auto &info) { return std::string(info.param.name); });

GoalJourney journey(const char *id, bool isGoal, bool withSteps = true)
{
    Json j = {{"id", id}, {"name", id}, {"isGoal", isGoal}};
    if (withSteps)
        j["exercises"] = {{std::string(id) + "-step", {{"id", std::string(id) + "-step"}, {"name", "Step"}}}};
    return GoalJourney::fromJson(j);
}

std::vector<std::string> idsInOrder(const std::vector<GoalJourney> &journeys)
{
    std::vector<std::string> ids;
    for (const size_t index : journeyPageOrder(journeys))
        ids.push_back(journeys[index].id.value_or("?"));
    return ids;
}

TEST(JourneyPage, ListsGoalsLastListedFirstThenTheOthersInOrder)
{
    EXPECT_EQ(idsInOrder({journey("A", true), journey("B", false), journey("C", true), journey("D", false)}),
              (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(idsInOrder({journey("A", false), journey("B", false)}), (std::vector<std::string>{"A", "B"}));
    // A journey without steps shows nothing, goal or not.
    EXPECT_EQ(idsInOrder({journey("A", true, false), journey("B", false), journey("C", true)}),
              (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(idsInOrder({}).empty());
}

std::vector<std::string> idsInList(const std::vector<GoalJourney> &journeys)
{
    std::vector<std::string> ids;
    for (const size_t index : journeyListShown(journeys))
        ids.push_back(journeys[index].id.value_or("?"));
    return ids;
}

TEST(JourneyList, TakesTheFirstThreeGoalsFirstAndLeavesAnEmptyOnesPlaceUnfilled)
{
    // Four journeys, the second without steps: two previews, and the button for all four.
    EXPECT_EQ(idsInList({journey("A", false), journey("B", false, false), journey("C", false), journey("D", false)}),
              (std::vector<std::string>{"A", "C"}));
    // Goal journeys first, each group in its listed order.
    EXPECT_EQ(idsInList({journey("A", false), journey("B", true), journey("C", false), journey("D", true)}),
              (std::vector<std::string>{"B", "D", "A"}));
    EXPECT_TRUE(idsInList({}).empty());
}

QVariant journeyMap(const GoalJourney &journey)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(journey.toJson().dump())).toVariant();
}

TEST(JourneyList, TheButtonOpensTheProgressPageWithEveryJourneyInStoredOrder)
{
    std::vector<std::string> opened;
    ContentLinks::Services links;
    links.openGoalJourneyProgresses = [&](const std::vector<GoalJourney> &journeys) {
        for (const GoalJourney &journey : journeys)
            opened.push_back(journey.id.value_or("?"));
    };
    ContentLinks::current().setServices(links);
    GoalJourneyListViewModel list;
    list.setJourneys({journeyMap(journey("A", false)), journeyMap(journey("B", false, false)),
                      journeyMap(journey("C", true))});
    EXPECT_EQ(list.shown().size(), 2);
    EXPECT_FALSE(list.showsAll()) << "three journeys fit";
    list.setJourneys(list.journeys() + QVariantList{journeyMap(journey("D", false))});
    EXPECT_TRUE(list.showsAll());
    list.openAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "B", "C", "D"}));
    ContentLinks::current().setServices({});
}

TEST(JourneyPage, TitleFallsBackToTheIdThenToNameMissing)
{
    EXPECT_EQ(goalJourneyTitle(GoalJourney::fromJson({{"id", "j1"}, {"name", "Handstand"}})), "Handstand");
    EXPECT_EQ(goalJourneyTitle(GoalJourney::fromJson({{"id", "j1"}})), "j1");
    EXPECT_EQ(goalJourneyTitle(GoalJourney::fromJson(Json::object())), "Name missing");
}

ExerciseEvolutionProgress evolutionProgress(Json j) { return ExerciseEvolutionProgress::fromJson(j); }

const std::vector<std::string> kFourProgressions = {"P1", "P2", "P3", "P4"};

struct EvolutionCase {
    const char *name;
    std::optional<std::string> selected;
    std::optional<ExerciseEvolutionProgress> progress;
    std::optional<std::string> shown;
    double p;
    QString titlePercent;
    /// -1: no mastery label, as nothing but the exercise is shown.
    int mastery;
};

class EvolutionRow : public testing::TestWithParam<EvolutionCase> {};

TEST_P(EvolutionRow, ShowsTheProgressionAndItsMastery)
{
    const auto &c = GetParam();
    const EvolutionRowProgress row = EvolutionRowProgress::of(kFourProgressions, c.selected, c.progress);
    EXPECT_EQ(row.shownProgressionId, c.shown);
    EXPECT_DOUBLE_EQ(row.progress, c.p);
    EXPECT_EQ(evolutionTitlePercent(row.progress), c.titlePercent);
    if (c.mastery >= 0) {
        ASSERT_TRUE(row.shownProgressionId);
        EXPECT_EQ(evolutionMasteryPercent(kFourProgressions, *row.shownProgressionId, row.progress), c.mastery);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionRow,
    testing::Values(
        // Second of four at half way: (1 + 0.5) / 4 = 37.5, rounded up.
        EvolutionCase{"secondOfFourHalfWay", "P2", evolutionProgress({{"progressionStatuses", {{"P2", {{"progressPercentage", 0.5}}}}}}),
                      "P2", 0.5, "50% of ", 38},
        // Above 1: the title and bar stop at 100, the mastery counts the progression as done.
        EvolutionCase{"aboveOne", "P2", evolutionProgress({{"progressionStatuses", {{"P2", {{"progressPercentage", 1.3}}}}}}),
                      "P2", 1.3, "100% of ", 50},
        EvolutionCase{"noProgressLeavesThePercentOut", "P1", evolutionProgress({{"progressionStatuses", Json::object()}}),
                      "P1", 0, "", 0},
        EvolutionCase{"noEvolutionProgressAtAll", "P3", std::nullopt, "P3", 0, "", 50},
        // Nothing selected: the best progression above the exercise's own progress is shown.
        EvolutionCase{"bestProgressionShown", std::nullopt,
                      evolutionProgress({{"progressPercentage", 0.3},
                                         {"progressionStatuses", {{"P1", {{"progressPercentage", 0.2}}},
                                                                  {"P2", {{"progressPercentage", 0.6}}}}}}),
                      "P2", 0.6, "60% of ", 40},
        // Nothing above the exercise's own progress: the exercise itself, without a mastery.
        EvolutionCase{"exerciseItselfShown", std::nullopt,
                      evolutionProgress({{"progressPercentage", 0.3},
                                         {"progressionStatuses", {{"P1", {{"progressPercentage", 0.2}}},
                                                                  {"P2", {{"progressPercentage", 0.3}}}}}}),
                      std::nullopt, 0.3, "30% of ", -1},
        // The best is a progression the exercise no longer has.
        EvolutionCase{"bestNotAmongTheProgressions", std::nullopt,
                      evolutionProgress({{"progressionStatuses", {{"gone", {{"progressPercentage", 0.7}}}}}}),
                      std::nullopt, 0.7, "70% of ", -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EvolutionMastery, UnknownProgressionCountsFromTheFirstAndNeverPassesAll)
{
    EXPECT_EQ(evolutionMasteryPercent(kFourProgressions, "elsewhere", 0.5), 13); // 12.5 rounds up
    EXPECT_EQ(evolutionMasteryPercent(kFourProgressions, "P4", 2.0), 100);
    EXPECT_EQ(evolutionMasteryPercent({}, "P1", 0.5), 0);
}

TEST(EvolutionGoal, ReadsTheRepetitionsOrTheHoldThatCount)
{
    EXPECT_EQ(evolutionGoalText(ExerciseBehavior::fromJson({{"repRange", "6-8"}, {"maxRepRange", 8}, {"numberOfSetsForProgress", 3}}), "Reps"),
              "3x8 Reps");
    EXPECT_EQ(evolutionGoalText(ExerciseBehavior::fromJson({{"repRange", "5"}, {"numberOfSetsForProgress", 1}}), "Reps"), "5 Reps");
    EXPECT_EQ(evolutionGoalText(ExerciseBehavior::fromJson({{"goal", 30}}), "Reps"), "30 Sec.");
    EXPECT_EQ(evolutionGoalText(ExerciseBehavior::fromJson(Json::object()), "Reps"), "");
}

/// Answers every exercise with a stored status at once, selecting the given progression.
class StatusWithProgression : public IExerciseStatusSource {
public:
    explicit StatusWithProgression(std::string progressionId) : m_progressionId(std::move(progressionId)) {}
    void getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &, Reply reply) const override
    {
        ExerciseStatus status(exercise.exerciseStatusId.value_or(exercise.id));
        status.selectedProgressionId = m_progressionId;
        reply(status, nullptr);
    }

private:
    std::string m_progressionId;
};

// Once the status arrives the row names the shown progression's goal and the mastery names the last one's.
TEST(EvolutionCategoryRow, TheMasteryNamesWhatTheLastProgressionAsksFor)
{
    ContentLinks::Services links;
    links.signedInUid = [] { return std::optional<std::string>("u1"); };
    ContentLinks::current().setServices(links);
    const StatusWithProgression source("p2");
    EvolutionCategoryJourneyViewModel card;
    card.setStatusSource(&source);
    card.setCategory({{"name", "Levers"}, {"abilities", QVariantList{"frontLever"}}});
    card.setSchedule(ScheduleRecord(SequentialSchedule::fromJson(
        {{"id", "s1"},
         {"currentPhaseIndex", 0},
         {"phases", {{{"id", "ph1"}, {"schedule", Json::array()}}}},
         {"currentExercises",
          {{"e1",
            {{"id", "e1"}, {"exerciseStatusId", "st1"}, {"name", "Front Lever"}, {"mainAbility", "frontLever"},
             {"progressions",
              {{{"id", "p1"}, {"name", "Tuck"}, {"behavior", {{"goal", 10}}}},
               {{"id", "p2"}, {"name", "Advanced Tuck"}, {"behavior", {{"repRange", "6-8"}, {"maxRepRange", 8}, {"numberOfSetsForProgress", 3}}}},
               {{"id", "p3"}, {"name", "Full"}, {"behavior", {{"goal", 15}, {"numberOfSetsForProgress", 2}}}}}}}}}},
         {"exerciseEvolutionProgresses", {{"st1", {{"id", "st1"}, {"progressionStatuses", {{"p2", {{"progressPercentage", 0.5}}}}}}}}}})));
    const QVariantList rows = card.rows();
    ContentLinks::current().setServices({});
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap row = rows[0].toMap();
    EXPECT_TRUE(row["hasStatus"].toBool());
    EXPECT_EQ(row["title"].toString(), "50% of Advanced Tuck (3x8 Reps)");
    // (1 + 0.5) / 3 = 50 %; the last progression asks for two holds of 15 seconds.
    EXPECT_EQ(row["masteryLabel"].toString(), "50% of mastering Front Lever (2x15 Sec.)");
}

} // namespace
