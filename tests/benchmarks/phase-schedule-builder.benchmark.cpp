// The phase schedule builder over a 12-week phase whose 72 training days use 40 distinct routines of 8
// exercises (every seventh day a rest day), each figure beside writing and reading the same routines' JSON
// with nlohmann (dump, then parse) in the same run. Each figure comes with "json_us" (the bare round trip)
// and "ratio" (builder / round trip).
//
// - Init: the builder made for the phase loads its routines (from a store that answers at once) and builds
//   every day's exercise list; beside the round trip of the 40 routines.
// - CopyLastWeek: the page's "copy last week" on the loaded phase; beside the round trip of the routines
//   on the six copied training days.
//
//   build-release/bin/phase_schedule_builder_benchmark      (a Release build gives the meaningful numbers)

#include "core-benchmarks-main.h"
#include "sample-exercise-json.h"
#include "side-by-side.h"
#include "support/event-loop.h"

#include "blocs/phase-schedule-builder.state.h"
#include "components/pages/manage-schedule-page/week-controls.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace movara;

namespace {

constexpr int kBuilderBenchWeeks = 12;
constexpr int kBuilderBenchRoutines = 40;
constexpr int kBuilderBenchExercises = 8;

Json builderBenchRoutine(int routine)
{
    Json exercises = Json::array();
    for (int i = 0; i < kBuilderBenchExercises; ++i)
        exercises.push_back(bench::sampleExerciseJson(std::to_string(routine) + "-" + std::to_string(i), i));
    return {{"id", "r" + std::to_string(routine)},
            {"name", "Workout " + std::to_string(routine)},
            {"creatorUid", "coach"},
            {"availability", "public"},
            {"organizationId", "org"},
            {"description", std::string(400, 'd')},
            {"exercises", exercises}};
}

/// The stored routines, and the phase that places them: training days take the routines in turn.
struct BuilderBenchLibrary {
    std::vector<Json> stored;
    std::map<std::string, Routine> routines;
    SchedulePhase phase;
};

BuilderBenchLibrary builderBenchLibrary()
{
    BuilderBenchLibrary library;
    for (int r = 0; r < kBuilderBenchRoutines; ++r) {
        library.stored.push_back(builderBenchRoutine(r));
        Routine routine = Routine::fromJson(library.stored.back());
        library.routines.emplace(routine.id, std::move(routine));
    }
    library.phase.id = "phase";
    library.phase.title = "Strength block";
    int training = 0;
    for (int day = 0; day < kBuilderBenchWeeks * 7; ++day) {
        ScheduleEntry entry;
        entry.dayId = "day-" + std::to_string(day);
        if (day % 7 == 6)
            entry.isOffDay = true;
        else
            entry.routineId = "r" + std::to_string(training++ % kBuilderBenchRoutines);
        library.phase.schedule.push_back(std::move(entry));
    }
    return library;
}

PhaseScheduleBuilderState::Services builderBenchServices(const BuilderBenchLibrary &library)
{
    PhaseScheduleBuilderState::Services services;
    services.getRoutine = [&library](const std::string &id) {
        const auto found = library.routines.find(id);
        return QtFuture::makeReadyFuture(found == library.routines.end() ? std::shared_ptr<Routine>()
                                                                         : std::make_shared<Routine>(found->second));
    };
    services.isShiftHeld = [] { return false; };
    return services;
}

/// The builder made and loaded, as opening the page does; answers how many days got a list.
size_t loadedBuilderDays(std::unique_ptr<PhaseScheduleBuilderState> &builder, const BuilderBenchLibrary &library)
{
    builder = std::make_unique<PhaseScheduleBuilderState>(std::nullopt, library.phase, builderBenchServices(library));
    test_support::waitUntil([&] { return builder->isLoaded(); });
    size_t days = 0;
    for (int day = 0; day < builder->dayCount(); ++day)
        days += builder->getExerciseDragListStateForDay(day) != nullptr;
    return days;
}

size_t builderBenchRoundTrip(const std::vector<const Json *> &routines)
{
    size_t read = 0;
    for (const Json *routine : routines)
        read += Json::parse(routine->dump()).at("exercises").size() == static_cast<size_t>(kBuilderBenchExercises);
    return read;
}

void Init(benchmark::State &state)
{
    const BuilderBenchLibrary library = builderBenchLibrary();
    std::vector<const Json *> all;
    for (const Json &routine : library.stored)
        all.push_back(&routine);
    std::unique_ptr<PhaseScheduleBuilderState> builder;
    size_t distinct = 0;
    bench::sideBySide(
        state, "json_us", 1e6,
        [&] {
            builder.reset();
            // The previous builder's lists go before the clock starts again, as they would with its page.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            loadedBuilderDays(builder, library);
            std::set<std::string> ids;
            for (int day = 0; day < builder->dayCount(); ++day)
                if (const auto routine = builder->routineForDay(day))
                    ids.insert(routine->id);
            distinct = ids.size();
            return distinct;
        },
        [&] { return builderBenchRoundTrip(all); }, "the builder did not load every routine");
    state.counters["routines"] = static_cast<double>(distinct);
}
BENCHMARK(Init)->UseManualTime()->Unit(benchmark::kMicrosecond);

void CopyLastWeek(benchmark::State &state)
{
    const BuilderBenchLibrary library = builderBenchLibrary();
    std::vector<const Json *> lastWeek;
    for (size_t day = library.phase.schedule.size() - 7; day < library.phase.schedule.size(); ++day)
        if (const auto &id = library.phase.schedule[day].routineId)
            lastWeek.push_back(&library.stored[std::stoul(id->substr(1))]);
    std::unique_ptr<PhaseScheduleBuilderState> builder;
    bench::sideBySide(
        state, "json_us", 1e6,
        [&] {
            builder.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            loadedBuilderDays(builder, library);
        },
        [&] {
            builder->addCopiedWeek(copyLastWeekEntries(builder->phase().schedule));
            size_t copied = 0;
            for (int day = builder->dayCount() - 7; day < builder->dayCount(); ++day)
                copied += builder->getExerciseDragListStateForDay(day) != nullptr;
            return copied;
        },
        [&] { return builderBenchRoundTrip(lastWeek); }, "the copied week does not hold the last week's routines");
}
BENCHMARK(CopyLastWeek)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runCoreBenchmarks(argc, argv);
}
