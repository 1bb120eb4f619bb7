// The routine editor asks isSameRoutine when the user leaves: a routine of 40 exercises (plain ones,
// supersets and alternatives, with behaviours and timings) against a separately read copy, beside writing
// both routines and comparing the two nlohmann dumps in the same run. Each figure comes with "dump_us" (the
// bare comparison) and "ratio" (isSameRoutine / bare comparison).
//
//   build-release/bin/compare_model_benchmark      (a Release build gives the meaningful numbers)

#include "sample-exercise-json.h"
#include "side-by-side.h"

#include "models/content/routine-workout/routine.model.h"
#include "utils/compare-model-utils.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace movara;

namespace {

Json plainExercise(int i)
{
    return bench::sampleExerciseJson(std::to_string(i), i);
}

Json fortyExerciseRoutine()
{
    Json exercises = Json::array();
    for (int i = 0; i < 40;) {
        if (i % 10 == 4) {
            exercises.push_back({{"type", "SUPERSET_EXERCISE"}, {"id", "s" + std::to_string(i)}, {"name", "Pair"}, {"sets", 3},
                                 {"exercises", {plainExercise(i), plainExercise(i + 1)}}});
            i += 2;
        } else if (i % 10 == 8) {
            exercises.push_back({{"type", "ALTERNATIVES_EXERCISE"}, {"id", "a" + std::to_string(i)}, {"name", "Choice"},
                                 {"exercises", {plainExercise(i), plainExercise(i + 1)}}});
            i += 2;
        } else {
            exercises.push_back(plainExercise(i++));
        }
    }
    return {{"id", "r1"}, {"name", "Full Body"}, {"creatorUid", "u1"}, {"availability", "private"},
            {"description", std::string(400, 'd')}, {"assignedUserIds", {"u1", "u2"}}, {"rounds", 3}, {"exercises", exercises}};
}

void IsSameRoutine(benchmark::State &state)
{
    const Json stored = fortyExerciseRoutine();
    const Routine a = Routine::fromJson(stored);
    const Routine b = Routine::fromJson(stored);
    bench::sideBySide(
        state, "dump_us", 1e6, [&] { return isSameRoutine(a, b); },
        [&] { return a.toJson().dump() == b.toJson().dump(); }, "the two comparisons disagree");
}
BENCHMARK(IsSameRoutine)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
