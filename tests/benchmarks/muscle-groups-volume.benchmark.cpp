// The program page's volume heat map over a program of 12 phases with 60 abilities each, beside summing the
// same stored JSON directly with nlohmann in the same run. Each figure comes with "json_us" (the direct sum)
// and "ratio" (ours / direct).
//
// - Entire: the whole program, each ability's total as it is.
// - Weekly: the whole program per week, each ability's share rounded before it is added.
//
//   build-release/bin/muscle_groups_volume_benchmark      (a Release build gives the meaningful numbers)

#include "side-by-side.h"

#include "models/schedule/sequential-schedule.model.h"
#include "utils/program-page-state-muscle-groups-volume.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

using namespace movara;

namespace {

using Maps = std::array<std::map<std::string, double>, 4>;

const char *const kMuscles[] = {"Chest", "Upper Chest", "Lat", "Trapezius", "Front Shoulder", "Rear Shoulder", "Bicep",
                                "Tricep", "Quadrizeps", "Hamstrings", "Gluteus", "Calves", "Abs", "Lower Back"};
constexpr int kMuscleCount = sizeof(kMuscles) / sizeof(kMuscles[0]);
const char *const kListKeys[] = {"primaryMuscleGroups", "secondaryMuscleGroups", "primaryStretchedMuscleGroups",
                                 "secondaryStretchedMuscleGroups"};

Json muscles(int from, int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(kMuscles[(from + i) % kMuscleCount]);
    return list;
}

/// 12 phases of four categories of 15 abilities, each ability with its volume, options and muscle lists.
Json program()
{
    Json phases = Json::array();
    for (int p = 0; p < 12; ++p) {
        Json categories = Json::array();
        for (int c = 0; c < 4; ++c) {
            Json abilities = Json::array();
            for (int a = 0; a < 15; ++a) {
                const int n = p * 60 + c * 15 + a;
                abilities.push_back({{"key", "ability-" + std::to_string(n)},
                                     {"name", "Ability " + std::to_string(n)},
                                     {"totalVolume", 6 + n % 19},
                                     {"selectedOptions", {"preset-" + std::to_string(n), "preset-" + std::to_string(n + 1)}},
                                     {"primaryMuscleGroups", muscles(n, 3)},
                                     {"secondaryMuscleGroups", muscles(n + 3, 2)},
                                     {"primaryStretchedMuscleGroups", muscles(n + 5, 1)},
                                     {"secondaryStretchedMuscleGroups", muscles(n + 7, 1)},
                                     {"prescription", {{"sets", 3}, {"repRange", "8-12"}}}});
            }
            categories.push_back({{"key", "category-" + std::to_string(c)}, {"abilities", std::move(abilities)}});
        }
        phases.push_back({{"id", "phase-" + std::to_string(p)},
                          {"title", "Phase " + std::to_string(p + 1)},
                          {"schedule", Json::array()},
                          {"abilityConfig", {{"weekCount", 3 + p % 3}, {"categories", std::move(categories)}}}});
    }
    return {{"id", "program"}, {"title", "A year of strength"}, {"phases", std::move(phases)}};
}

/// The same figures read straight from the stored document.
Maps sumDirectly(const Json &document, bool weekly)
{
    Maps maps;
    for (const Json &phase : document["phases"]) {
        const Json &config = phase["abilityConfig"];
        const double weeks = double(config.value("weekCount", int64_t(1)));
        for (const Json &category : config["categories"])
            for (const Json &ability : category["abilities"]) {
                const double total = double(ability.value("totalVolume", int64_t(0)));
                const double contribution = weekly ? std::round(total / weeks) : total;
                for (size_t kind = 0; kind < maps.size(); ++kind)
                    for (const Json &name : ability[kListKeys[kind]])
                        maps[kind][name.get_ref<const std::string &>()] += contribution;
            }
    }
    return maps;
}

void run(benchmark::State &state, const char *period)
{
    const Json document = program();
    const SequentialSchedule schedule = SequentialSchedule::recordFromJson(document);
    const bool weekly = std::string(period) == "weekly";
    const Json *volatile stored = &document;
    bench::sideBySide(
        state, "json_us", 1e6,
        [&schedule, period] {
            return ProgramPageStateMuscleGroupsVolume::getMuscleGroupVolume(&schedule, "program", period)->byKind;
        },
        [stored, weekly] { return sumDirectly(*stored, weekly); }, "the heat map and the direct sum disagree");
}

void Entire(benchmark::State &state)
{
    run(state, "entire");
}

void Weekly(benchmark::State &state)
{
    run(state, "weekly");
}

} // namespace

BENCHMARK(Entire)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Weekly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
