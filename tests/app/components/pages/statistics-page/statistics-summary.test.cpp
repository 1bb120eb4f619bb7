// The statistics read from the summaries that the threads carry count what the full exercises count, in every time
// frame, over a long history and after a new log, an edit and a delete; and they read few exercises doing so.

#include "components/pages/statistics-page/exercise-entries.state.h"
#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"

#include "models/workout-month-summary.model.h"
#include "support/statistics-fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace movara;
using namespace movara::test_support;
using movara::statistics::ExerciseEntriesState;

namespace {

const std::vector<std::string> kPresets{"squat", "bench", "row", "press", "curl", "lunge", "pushup", "gone"};

/// A logged exercise of the history: reps and weights rising with the workout, now and then a warm-up, an open
/// set or a level of the push-up.
BaseExerciseWorkout historyEntry(int workout, int slot)
{
    const std::string &presetId = kPresets[std::size_t(workout + slot) % kPresets.size()];
    const std::string id = "w" + std::to_string(workout) + "-e" + std::to_string(slot);
    if (presetId == "pushup") {
        // Mixed levels long ago, then a steady rise with one step back among harder workouts of one month:
        // only the order of that month tells that a level came back after a harder one.
        const char *level = workout == 205 ? "full"
                            : workout >= 200 ? "archer"
                            : workout >= 100 ? "full"
                            : workout % 3 == 0 ? "knee"
                            : workout % 3 == 1 ? "full"
                                               : "archer";
        Json sets = Json::array();
        for (int set = 0; set < 3; ++set)
            sets.push_back({{"id", id + "-s" + std::to_string(set)}, {"reps", 5 + (workout + set) % 7},
                            {"progressionId", level}, {"timestamp", kStatisticsNow}});
        return BaseExerciseWorkout::fromJson(
            {{"id", id}, {"name", "Push-up"}, {"presetId", presetId}, {"selectedProgressionId", level}, {"sets", sets}});
    }
    const bool weighted = presetId != "lunge";
    BaseExerciseWorkout entry = statisticsEntry(id, presetId, 2 + (workout + slot) % 4, 6 + workout % 5,
                                                weighted ? std::optional<double>(20 + workout % 40 + slot) : std::nullopt);
    if (workout % 11 == 0 && slot == 0)
        entry.isWarmup = true;
    if (workout % 7 == 0)
        entry.sets.push_back(ExerciseSet()); // never completed
    if (presetId == "gone")
        entry.muscleGroups = std::vector<std::string>{"Forearms"};
    return entry;
}

/// About three years of training, a workout every five days, four exercises each.
void addHistory(StatisticsStateFixture &fixture, int workouts)
{
    for (const std::string &id : kPresets) {
        if (id == "gone")
            continue; // neither cached nor stored: the entries' own lists count
        auto preset = StatisticsStateFixture::preset(id, {id == "curl" ? "Biceps" : id == "row" ? "Back" : "Chest"},
                                                     {id == "lunge" ? "Hamstrings" : "Calf"});
        preset->secondaryMuscleGroups = std::vector<std::string>{"Biceps"};
        if (id == "pushup")
            *preset = ExercisePreset::fromJson({{"id", id}, {"name", "Push-up"}, {"muscleGroups", {"Chest", "Triceps"}},
                                                {"progressions", {{{"id", "knee"}, {"name", "Knee"}},
                                                                  {{"id", "full"}, {"name", "Full"}},
                                                                  {{"id", "archer"}, {"name", "Archer"}}}}});
        (id == "press" ? fixture.presets.stored : fixture.presets.cached)[id] = preset;
    }
    for (int workout = 0; workout < workouts; ++workout) {
        std::vector<BaseExerciseWorkout> entries;
        for (int slot = 0; slot < 4; ++slot)
            entries.push_back(historyEntry(workout, slot));
        const std::string id = "w" + std::to_string(workout);
        fixture.addWorkout(id, kStatisticsNow - int64_t(workouts - workout) * 5 * kStatisticsDayMs + 3600000, entries);
    }
}

/// The same history stored as the App stores it now: each thread with its summary and without its exercises,
/// which are read only when asked for.
class SummarizedFixture : public StatisticsStateFixture {
public:
    explicit SummarizedFixture(const StatisticsStateFixture &full)
    {
        presets.cached = full.presets.cached;
        presets.stored = full.presets.stored;
        for (WorkoutThread thread : full.history) {
            exercises[thread.id] = *thread.workout->storedExercises;
            thread.exerciseSummary = ExerciseSummaryEntry::ofExercises(*thread.workout->storedExercises);
            thread.workout->storedExercises.reset();
            history.push_back(std::move(thread));
        }
    }

    std::map<std::string, ExerciseWorkoutList> exercises;
    std::set<std::string> read;

    /// Whether the long frames may count whole months from their summaries, kept as the App keeps them.
    bool withMonths = false;
    /// The threads that the range reads handed out.
    std::size_t threadsRead = 0;

    std::unique_ptr<ExerciseEntriesState> makeSummarizedState()
    {
        ExerciseEntriesState::Services s = services();
        const auto readRange = s.fetchWorkoutThreadFromTo;
        s.fetchWorkoutThreadFromTo = [this, readRange](const std::string &uid, int64_t upper, int64_t lower) {
            threadsRead += threadsBetween(upper, lower).size();
            return readRange(uid, upper, lower);
        };
        if (withMonths) {
            s.fetchWorkoutMonths = [this](const std::string &, int64_t monthStart) {
                std::vector<WorkoutMonthSummary> months;
                for (const WorkoutMonthSummary &month : WorkoutMonthSummary::ofHistory(newestFirst()))
                    if (*month.monthStart >= monthStart)
                        months.push_back(month);
                return QtFuture::makeReadyFuture(std::optional<std::vector<WorkoutMonthSummary>>(months));
            };
            s.fetchWorkoutThreadsById = [this](const std::vector<std::string> &ids) {
                std::vector<WorkoutThread> found;
                for (const WorkoutThread &thread : history)
                    if (std::find(ids.begin(), ids.end(), thread.id) != ids.end())
                        found.push_back(thread);
                return QtFuture::makeReadyFuture(found);
            };
        }
        s.fetchExercisesForWorkouts = [this](const std::vector<WorkoutThread> &threads) {
            std::vector<WorkoutThread> loaded = threads;
            for (WorkoutThread &thread : loaded) {
                read.insert(thread.id);
                thread.workout->storedExercises = exercises.at(thread.id);
            }
            return QtFuture::makeReadyFuture(loaded);
        };
        return std::make_unique<ExerciseEntriesState>(s);
    }
};

/// Everything the statistics tab shows of the state, in a form two states can be compared in.
struct Shown {
    std::optional<int64_t> totalSets, exerciseCount, workoutCount;
    std::vector<std::pair<std::string, int64_t>> entryCounts, setCounts;
    std::vector<anatomy::MuscleGroupVolume> volumes;
    std::vector<std::optional<QString>> improvements;
    std::vector<std::string> firstEntries;
    int64_t bicepsSets = 0;
    std::vector<std::string> bicepsPresets;

    bool operator==(const Shown &) const = default;
};

Shown shownBy(ExerciseEntriesState &state)
{
    Shown shown{state.totalSets(), state.exerciseCount(), state.workoutCount(),
                state.presetEntryCounts().pairs(), state.presetSetCounts().pairs(),
                {state.primaryMuscleGroupSets(), state.secondaryMuscleGroupSets(), state.primaryStretchedMuscleGroupSets(),
                 state.secondaryStretchedMuscleGroupSets()},
                {}, {}, 0, {}};
    for (const std::string &id : kPresets) {
        shown.improvements.push_back(state.myCalculateOneRmImprovements(id));
        shown.improvements.push_back(state.myCalculateRepsImprovements(id));
        shown.improvements.push_back(state.myCalculateRepsImprovements(id, std::string("full")));
        shown.improvements.push_back(state.myCalculateProgressionImprovements(id));
    }
    for (const statistics::PresetStatisticsRows::Input &row : statistics::PresetStatisticsRows::inputsFor(state, kPresets))
        shown.firstEntries.push_back(row.entry ? row.entry->id : std::string("-"));
    state.selectMuscleGroup(std::string("Biceps"));
    if (const auto &group = state.selectedMuscleGroupData()) {
        shown.bicepsSets = group->primarySets + group->secondarySets;
        shown.bicepsPresets = group->secondaryPresetIds.ids();
    }
    state.selectMuscleGroup(std::nullopt);
    return shown;
}

enum class Change { None, NewLog, Edit, Delete };

struct SummaryCase {
    const char *name;
    int timeFrame;
    Change change;
};

class StatisticsSummaries : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(StatisticsSummaries, CountWhatTheFullExercisesCount)
{
    const SummaryCase &c = GetParam();
    StatisticsStateFixture full;
    addHistory(full, 220);
    if (c.change == Change::NewLog) {
        full.addWorkout("today", kStatisticsNow - 3600000, {historyEntry(500, 0), historyEntry(500, 1)});
    } else if (c.change == Change::Edit) {
        // The last workout's first exercise gets two more completed sets, and the oldest one loses its weights.
        for (std::size_t at : {full.history.size() - 1, std::size_t(0)}) {
            BaseExerciseWorkout &base = full.history[at].workout->storedExercises->front()->getBaseExercise();
            if (at == 0)
                for (ExerciseSet &set : base.sets)
                    set.weight.reset();
            else
                base.sets.insert(base.sets.end(), 2, base.sets.front());
        }
    } else if (c.change == Change::Delete) {
        full.history.erase(full.history.end() - 2);
    }
    SummarizedFixture summarized(full);
    SummarizedFixture monthly(full);
    monthly.withMonths = true;

    auto expected = full.makeState();
    auto actual = summarized.makeSummarizedState();
    auto byMonths = monthly.makeSummarizedState();
    for (ExerciseEntriesState *state : {expected.get(), actual.get(), byMonths.get()}) {
        state->init();
        drainEvents();
        state->setSelectedTimeFrameIndex(c.timeFrame);
        drainEvents();
    }
    const Shown want = shownBy(*expected);
    ASSERT_GT(want.totalSets.value_or(0), 0);
    EXPECT_EQ(shownBy(*actual), want);
    EXPECT_EQ(shownBy(*byMonths), want) << "counted from the month summaries";
    EXPECT_EQ(byMonths->workoutCount(), expected->workoutCount());
    EXPECT_EQ(actual->facts().size(), expected->entries()->size());
    // Beyond the recent page the exercises are read only where a preset comes first: a handful, not the history.
    if (c.timeFrame >= 3) {
        EXPECT_LE(summarized.read.size(), 2 * kPresets.size());
        EXPECT_GT(summarized.history.size(), 4 * summarized.read.size());
        EXPECT_LE(monthly.read.size(), 2 * kPresets.size());
    }
    // A year or more reads the workouts of the month it starts in (one every five days, read ahead once the
    // tab stands), not those of the months after it: with the first month's, two months of workouts in all.
    if (c.timeFrame >= 4)
        EXPECT_LE(monthly.threadsRead, 14u);
}

INSTANTIATE_TEST_SUITE_P(, StatisticsSummaries,
                         ::testing::Values(SummaryCase{"Week", 0, Change::None}, SummaryCase{"Month", 1, Change::None},
                                           SummaryCase{"ThreeMonths", 2, Change::None},
                                           SummaryCase{"SixMonths", 3, Change::None}, SummaryCase{"Year", 4, Change::None},
                                           SummaryCase{"All", 5, Change::None}, SummaryCase{"AllAfterANewLog", 5, Change::NewLog},
                                           SummaryCase{"WeekAfterANewLog", 0, Change::NewLog},
                                           SummaryCase{"AllAfterAnEdit", 5, Change::Edit},
                                           SummaryCase{"MonthAfterAnEdit", 1, Change::Edit},
                                           SummaryCase{"AllAfterADelete", 5, Change::Delete},
                                           SummaryCase{"YearAfterADelete", 4, Change::Delete}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StatisticsSummary, AnUpdatedEntryReplacesTheFactsOfTheEntryItReplaces)
{
    // The newest workout's exercise has no preset and the same id as the older one's: only the older
    // workout's exercises are read, as its preset comes first there.
    StatisticsStateFixture full;
    full.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Biceps"});
    BaseExerciseWorkout free = statisticsEntry("same", "p", 3);
    free.presetId.reset();
    full.addWorkout("new", kStatisticsNow - kStatisticsDayMs, {free});
    full.addWorkout("old", kStatisticsNow - 2 * kStatisticsDayMs, {statisticsEntry("same", "p", 2)});
    SummarizedFixture summarized(full);
    auto state = summarized.makeSummarizedState();
    state->init();
    drainEvents();
    ASSERT_EQ(summarized.read, (std::set<std::string>{"old"}));
    ASSERT_EQ(state->facts().size(), 2u);

    state->updateEntry(statisticsEntry("same", "p", 5));
    ASSERT_EQ(state->facts().size(), 2u);
    EXPECT_FALSE(state->facts()[0].summary.presetId) << "the unread workout's exercise is left as it was";
    EXPECT_EQ(state->facts()[0].summary.completedSets, 3);
    EXPECT_EQ(state->facts()[1].summary.completedSets, 5);
    EXPECT_EQ(state->entries()->front()->sets.size(), 5u);
}

} // namespace

namespace {

struct MonthCase {
    int64_t at;
    const char *key;
    int64_t start, next;
};

class WorkoutMonths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(WorkoutMonths, BoundTheCalendarMonthOfATime)
{
    const MonthCase &c = GetParam();
    EXPECT_EQ(WorkoutMonthSummary::monthKeyOf(c.at), c.key);
    EXPECT_EQ(WorkoutMonthSummary::monthStartOf(c.at), c.start);
    EXPECT_EQ(WorkoutMonthSummary::nextMonthStart(c.at), c.next);
}

// 2024 is a leap year; the last millisecond of a month belongs to it; before 1970 too.
INSTANTIATE_TEST_SUITE_P(, WorkoutMonths,
                         ::testing::Values(MonthCase{1717243200000, "2024-06", 1717200000000, 1719792000000},
                                           MonthCase{1709251199999, "2024-02", 1706745600000, 1709251200000},
                                           MonthCase{1704067200000, "2024-01", 1704067200000, 1706745600000},
                                           MonthCase{1703980800000, "2023-12", 1701388800000, 1704067200000},
                                           MonthCase{-1, "1969-12", -2678400000, 0}));

} // namespace
