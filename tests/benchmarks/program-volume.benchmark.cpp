// The editing page's volume view counts the sets of the routines placed on a program's days. One figure: a
// 52-week program with 100 routines of 8 exercises, each routine's current exercises read and the sums made,
// beside a plain loop that makes the same sums straight from the same parsed JSON in the same run. It comes
// with "direct_us" (the plain loop's time per iteration) and "ratio" (ours / plain).
//
// Run build-release/bin/program_volume_benchmark (a Release build gives the meaningful numbers).
#include "components/pages/manage-schedule-page/program-volume.rules.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"
#include "models/content/routine-workout/routine.model.h"
#include "side-by-side.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace movara;

const char *const kGroups[] = {"Upper Chest", "Lower Chest", "Tricep", "Lat", "Bicep", "Quadrizeps", "Gluteus",
                               "Hamstrings", "Calf", "Abs"};

Json routineJson(int routine)
{
    Json exercises = Json::array();
    for (int i = 0; i < 8; ++i)
        exercises.push_back({{"type", "BASE_EXERCISE"},
                             {"id", "r" + std::to_string(routine) + "-e" + std::to_string(i)},
                             {"name", "Exercise"},
                             {"sets", 2 + (routine + i) % 4},
                             {"muscleGroups", {kGroups[(routine + i) % 10]}},
                             {"secondaryMuscleGroups", {kGroups[(routine + i + 3) % 10], kGroups[(routine + i + 5) % 10]}},
                             {"primaryStretchedMuscleGroups", {kGroups[(routine + 2 * i) % 10]}}});
    return {{"id", "r" + std::to_string(routine)}, {"name", "Routine"}, {"exercises", exercises}};
}

void addAll(std::map<std::string, double> &volume, const Json &groups, double value)
{
    for (const Json &group : groups)
        volume[group.get<std::string>()] += value;
}

void RoutineVolume(benchmark::State &state)
{
    // Four phases of 13 weeks; five workout days a week, the routines taken in turn.
    std::vector<VolumePhaseDays> phases;
    int next = 0;
    for (int p = 0; p < 4; ++p) {
        VolumePhaseDays phase{"phase-" + std::to_string(p), {}};
        for (int day = 0; day < 91; ++day)
            phase.routineIds.push_back(day % 7 < 5 ? std::optional<std::string>("r" + std::to_string(next++ % 100))
                                                   : std::nullopt);
        phases.push_back(std::move(phase));
    }
    std::vector<Json> routineJsons;
    std::map<std::string, std::shared_ptr<Routine>> routines;
    for (int r = 0; r < 100; ++r) {
        routineJsons.push_back(routineJson(r));
        routines["r" + std::to_string(r)] = std::make_shared<Routine>(Routine::fromJson(routineJsons.back()));
    }
    ProgramVolumeChoice choice;
    choice.volumeMode = ProgramVolumeChoice::kWeekly;
    // Per week over the whole program: every day and every exercise counts, each sum rounded.
    choice.phaseSelection = ProgramVolumeChoice::kProgram;

    bench::sideBySide(
        state, "direct_us", 1e6,
        [&] {
            RoutineMusclesById muscles;
            for (const auto &[id, routine] : routines)
                muscles[id] = routineExerciseMuscles(*routine);
            return routineMuscleGroupVolume(phases, choice, muscles).of(MuscleGroupKind::primary);
        },
        [&] {
            std::map<std::string, int64_t> occurrences;
            int64_t weekCount = 0;
            for (const VolumePhaseDays &phase : phases) {
                weekCount += (static_cast<int64_t>(phase.routineIds.size()) + 6) / 7;
                for (const auto &id : phase.routineIds)
                    if (id)
                        ++occurrences[*id];
            }
            const double weeks = double(weekCount);
            std::array<std::map<std::string, double>, 4> bare;
            for (const Json &routine : routineJsons) {
                const auto found = occurrences.find(routine["id"].get<std::string>());
                if (found == occurrences.end())
                    continue;
                for (const Json &exercise : routine["exercises"]) {
                    const double value = std::round(exercise["sets"].get<double>() * double(found->second) / weeks);
                    addAll(bare[0], exercise["muscleGroups"], value);
                    addAll(bare[1], exercise["secondaryMuscleGroups"], value);
                    addAll(bare[2], exercise["primaryStretchedMuscleGroups"], value);
                }
            }
            return bare[0];
        },
        "the two sides disagree");
}
BENCHMARK(RoutineVolume)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
