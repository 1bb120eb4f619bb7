// The follow-along player saves the running workout every 5 s of video. After an hour on a bike the workout
// holds 3,600 machine samples, and each save writes all of them: the running workout's holder writes its
// thread (the workout with every sample) to the preferences as the unfinished workout. Timed beside
// nlohmann-json serialising the same workout document plus one write of the preferences file, in the same
// run. Both sides write through the host's own preferences file (the whole file replaced on disk, as the
// preferences service does for every change). Counters: "json_ms" (the direct side) and "ratio".
//
//   build-release/bin/follow_along_save_benchmark      (a Release build gives the meaningful numbers)

#include "gui-benchmarks-main.h"
#include "side-by-side.h"

#include "blocs/follow-along-video-workout.player.h"
#include "blocs/machine-connection.interface.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "models/content/routine-workout/routine.model.h"
#include "host/services/preferences/preferences-file.h"

#include "app/blocs/workout-bloc-fixture.h"
#include "support/fake-preferences.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr int kSamples = 3600;

/// The preferences as the host keeps them: every change replaces the whole file on disk before it settles.
class FilePreferences final : public IPreferences {
public:
    explicit FilePreferences(const QString &path) : file(path) {}
    QFuture<PreferenceMap> getAll() override { return QtFuture::makeReadyFuture(PreferenceMap{}); }
    QFuture<void> set(const std::string &key, const PreferenceValue &value) override
    {
        if (const auto *text = std::get_if<std::string>(&value))
            values[key] = *text;
        file.save(values);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> remove(const std::string &key) override
    {
        values.erase(key);
        file.save(values);
        return QtFuture::makeReadyFuture();
    }

    host::PreferencesFile file;
    host::PreferencesFile::Json values = host::PreferencesFile::Json::object();
};

/// The bike the workout follows: the test sends its samples.
class BenchBike final : public IMachineConnection {
public:
    std::optional<std::string> deviceType() const override { return "Indoor Bike"; }
    void ride(int seconds)
    {
        FtmsWorkoutDataPoint sample;
        sample.power = 150 + seconds % 60;
        sample.averagePower = 165;
        sample.cadence = 80 + seconds % 15;
        sample.averageCadence = 86;
        sample.speed = 28.5 + (seconds % 10) * 0.1;
        sample.averageSpeed = 29.1;
        sample.heartRate = 120 + seconds % 40;
        sample.totalDistance = seconds * 8.0;
        sample.resistanceLevel = 12;
        sample.elapsedTime = seconds;
        sample.totalEnergy = seconds / 6;
        sample.energyPerHour = 600;
        sample.energyPerMinute = 10;
        emit sampled(sample);
    }
};

void SaveAfterAnHourOfSamples(benchmark::State &state)
{
    QTemporaryDir folder;
    FilePreferences preferences(folder.filePath("preferences.json"));
    FakePreferences settingsStore;
    AppSettings settings{settingsStore};
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    BenchBike bike;
    WorkoutBloc bloc{WorkoutBloc::Services{
        .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
        .makeFollowAlongSession = [&bike](WorkoutBloc &holder, const Workout &workout) -> std::unique_ptr<WorkoutSession> {
            return std::make_unique<FollowAlongVideoWorkoutPlayer>(holder, workout, &bike);
        }}};
    const Routine ride = Routine::fromJson(
        Json::parse(R"({"id": "ride", "name": "Easy spin ride", "exercises": [], "videoUrl": "http://127.0.0.1/ride.mp4"})"));
    auto started = bloc.startFollowAlong(std::string("rider"), ride, std::nullopt, false);
    while (!started.isFinished())
        QCoreApplication::processEvents();
    if (!started.result() || !bloc.workoutThread())
        throw std::runtime_error("the follow-along workout did not start");
    for (int second = 1; second <= kSamples; ++second)
        bike.ride(second);
    if (!bloc.workoutThread()->workout->dataPoints || bloc.workoutThread()->workout->dataPoints->size() != kSamples)
        throw std::runtime_error("the workout did not record every sample");

    // The same workout as the document the save writes, serialised by the library alone.
    const Json document = bloc.workoutThread()->toJson();
    host::PreferencesFile direct(folder.filePath("direct.json"));
    host::PreferencesFile::Json directValues = host::PreferencesFile::Json::object();
    bench::sideBySide(
        state, "json_ms", 1e3,
        [&] {
            bloc.persistUnfinishedWorkout().waitForFinished();
            return preferences.values[WorkoutBloc::kUnfinishedWorkoutKey].get_ref<const std::string &>().size();
        },
        [&] {
            directValues[WorkoutBloc::kUnfinishedWorkoutKey] = document.dump();
            direct.save(directValues);
            return directValues[WorkoutBloc::kUnfinishedWorkoutKey].get_ref<const std::string &>().size();
        },
        "the save wrote another document than the workout's");
    state.counters["samples"] = double(kSamples);
    state.counters["bytes"] = double(document.dump().size());
}

} // namespace

BENCHMARK(SaveAfterAnHourOfSamples)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
