// The program page asks hasChanges on every rebuild: a year-long program (365 days in 12 phases, every day
// with the extras a generated program carries) against the schedule it was loaded from, beside comparing the
// same two JSON documents (the stored forms without "currentExercises") with == in the same run. Each figure
// comes with "json_us" (the bare comparison) and "ratio" (hasChanges / bare comparison).
//
// - AfterAnEdit: a view changed the last day of the year and notified; both sides look as far as that day.
// - AfterANotificationWithoutEdit: the page was notified, nothing changed; both sides compare everything.
// - OnARebuild: the page is built again without a notification in between.
//
//   build-release/bin/program_page_benchmark      (a Release build gives the meaningful numbers)

#include "side-by-side.h"

#include "blocs/program-page.state.h"
#include "models/schedule/sequential-schedule.model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace movara;

namespace {

/// A generated program of a year: 12 phases of 30 or 31 days, most of them done, each day with its routine,
/// its place in the split, its split components and name, and unknown keys of a newer program.
Json yearLongProgram()
{
    Json phases = Json::array();
    for (int p = 0; p < 12; ++p) {
        Json days = Json::array();
        for (int d = 0; d < (p < 5 ? 31 : 30); ++d) {
            Json day = {{"routineId", "routine-" + std::to_string(d % 7)},
                        {"dayIndex", d},
                        {"dayId", "day-" + std::to_string(p) + "-" + std::to_string(d)},
                        {"routineName", "Workout " + std::to_string(d % 7)},
                        {"scheduledSplitComponents", {"legs", "core"}},
                        {"plannedVolume", {{"sets", 18}, {"minutes", 55.5}}}};
            if (p < 6)
                day.update({{"workoutId", "workout-" + std::to_string(p * 31 + d)}, {"finishedAt", 1717581600000 + d}});
            days.push_back(std::move(day));
        }
        phases.push_back({{"id", "phase-" + std::to_string(p)}, {"title", "Phase " + std::to_string(p + 1)}, {"schedule", days},
                          {"abilityFocus", {"strength", "mobility"}}});
    }
    return {{"id", "p1"},
            {"title", "A year of strength"},
            {"uid", "alice"},
            {"programVersion", 5},
            {"questionnaire", {{"goal", "strength"}, {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}}},
            {"currentExercises", Json::object()},
            {"phases", phases},
            {"coachNotes", std::string(2000, 'n')}};
}

struct Page {
    std::unique_ptr<ProgramPageState> state;
    Json copy;
    Json original;
};

Page pageOfTheYear(bool edited)
{
    ProgramPageState::Services services;
    ProgramPageState::Options options;
    options.originalSchedule = SequentialSchedule::fromJson(yearLongProgram());
    Page page{std::make_unique<ProgramPageState>(std::move(services), std::move(options)), {}, {}};
    // The last day of the year gets another routine, so the two documents differ at their very end.
    if (edited)
        (*page.state->schedule()->phases)[11].schedule.back().routineId = "changed";
    page.state->notifyListeners();
    page.copy = page.state->schedule()->toJson();
    page.original = page.state->originalSchedule()->toJson();
    page.copy.erase("currentExercises");
    page.original.erase("currentExercises");
    return page;
}

/// hasChanges as the benchmark's figure, beside == of the two documents ("json_us").
template <typename Ours>
void beside(benchmark::State &state, Page &page, Ours &&ours)
{
    // Read through volatile pointers, so that the comparison is made in every iteration.
    const Json *volatile left = &page.copy;
    const Json *volatile right = &page.original;
    bench::sideBySide(state, "json_us", 1e6, ours, [&] { return !(*left == *right); },
                      "hasChanges and the documents disagree");
}

void askAfterANotification(benchmark::State &state, bool edited)
{
    Page page = pageOfTheYear(edited);
    beside(state, page, [&page] {
        page.state->notifyListeners();
        return page.state->hasChanges();
    });
}

void AfterAnEdit(benchmark::State &state)
{
    askAfterANotification(state, true);
}

void AfterANotificationWithoutEdit(benchmark::State &state)
{
    askAfterANotification(state, false);
}

void OnARebuild(benchmark::State &state)
{
    Page page = pageOfTheYear(true);
    beside(state, page, [&page] { return page.state->hasChanges(); });
}

} // namespace

BENCHMARK(AfterAnEdit)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(AfterANotificationWithoutEdit)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The kept answer costs next to nothing, so the run is bounded by iterations: timed by our side alone it
// would take millions of them, each also paying for the bare comparison.
BENCHMARK(OnARebuild)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
