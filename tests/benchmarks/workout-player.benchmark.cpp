// A strength workout of 60 exercises, three sets each, played to its end on virtual time: the get-ready
// of the first set, each set stopped after 30 s by the user, a 60 s rest after each, and the step to the
// next exercise. Reports the wall time per player step (a stop by the user or a countdown that ran out and
// moved the machine on), which is what the state machine costs the event loop beside the timer's ticks.
//
//   build/bin/workout_player_benchmark      (a Release build gives the meaningful numbers)

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "support/fake-preferences.h"
#include "support/player-fakes.h"
#include "support/virtual-tick-source.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr int kExercises = 60;
constexpr int kSets = 3;

Workout sixtyExercises()
{
    Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Workout"})"));
    workout.storedExercises = ExerciseWorkoutList();
    for (int i = 0; i < kExercises; ++i) {
        BaseExerciseWorkout exercise;
        exercise.id = "e" + std::to_string(i);
        exercise.name = "Exercise " + std::to_string(i);
        exercise.sets.resize(kSets);
        exercise.behavior->rest = 60;
        workout.storedExercises->emplace_back(std::move(exercise));
    }
    workout.currentExercise = 0;
    return workout;
}

void playSixtyExercisesToTheEnd(benchmark::State &state)
{
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto clock = std::make_shared<VirtualClock>();
        FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
        FakePreferences preferences;
        AppSettings settings{preferences};
        settings.loadPreferences().waitForFinished();
        RecordingAudioCues audio;
        FakeSetRecorder recorder;
        FakeRepCounters counters;
        PlayerServices services{timer, settings, audio, recorder, counters};
        state.ResumeTiming();

        WorkoutPlayer player(sixtyExercises(), services);
        player.playPause();
        int64_t played = 0;
        while (!player.isWorkoutFinished()) {
            clock->advance(30'000);
            player.stop();
            // The rest runs out and the next set (or the next exercise's get-ready) begins.
            clock->advance(70'000);
            played += 2;
            if (played > 4 * kExercises * kSets)
                throw std::logic_error("the workout never finished");
        }
        steps += played;
        benchmark::DoNotOptimize(player.workout.currentExercise);
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["timePerStep"] = benchmark::Counter(static_cast<double>(steps),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(playSixtyExercisesToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
