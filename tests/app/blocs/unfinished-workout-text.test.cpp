#include "blocs/unfinished-workout-text.h"

#include "models/workout-thread.model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace movara;

namespace {

FtmsWorkoutDataPoint rideSample(int second)
{
    FtmsWorkoutDataPoint sample;
    sample.timestamp = DateTime::localFromMs(1'767'000'000'000 + second * 1000);
    sample.power = 150 + second;
    sample.cadence = 80;
    sample.speed = 28.5 + second * 0.1;
    sample.elapsedTime = second;
    return sample;
}

WorkoutThread rideThread(int samples)
{
    WorkoutThread thread = WorkoutThread::create(std::nullopt, std::string("rider"), "ride-1", std::string("ride"),
                                                 WorkoutType::SETS_AND_REPS);
    Workout &workout = thread.workout.emplace();
    workout.id = "ride-1";
    workout.note = "steady";
    workout.dataPoints.emplace();
    for (int second = 1; second <= samples; ++second)
        workout.dataPoints->push_back(rideSample(second));
    return thread;
}

struct UnfinishedTextStep {
    const char *what;
    std::function<void(WorkoutThread &)> change;
};

} // namespace

// Every store writes exactly the bytes of the whole record, however the samples changed since the last.
TEST(UnfinishedWorkoutText, EveryStoreWritesTheWholeRecordsBytesWhateverChangedBetween)
{
    const std::vector<UnfinishedTextStep> steps = {
        {"first store", [](WorkoutThread &) {}},
        {"samples added", [](WorkoutThread &t) { for (int s = 4; s <= 9; ++s) t.workout->dataPoints->push_back(rideSample(s)); }},
        {"nothing changed", [](WorkoutThread &) {}},
        {"a kept sample changed", [](WorkoutThread &t) { (*t.workout->dataPoints)[1].power = 999; }},
        {"the last sample removed", [](WorkoutThread &t) { t.workout->dataPoints->pop_back(); }},
        {"another field changed", [](WorkoutThread &t) { t.workout->note = "harder"; t.lastEdit = 42; }},
        {"a note that spells the marker",
         [](WorkoutThread &t) { t.workout->note = std::string("\0movara-samples-", 16); }},
        {"every sample removed", [](WorkoutThread &t) { t.workout->dataPoints->clear(); }},
        {"samples again", [](WorkoutThread &t) { t.workout->dataPoints->push_back(rideSample(1)); }},
        {"no samples at all", [](WorkoutThread &t) { t.workout->dataPoints.reset(); }},
        {"no workout", [](WorkoutThread &t) { t.workout.reset(); }},
    };
    WorkoutThread thread = rideThread(3);
    UnfinishedWorkoutText text;
    for (const UnfinishedTextStep &step : steps) {
        step.change(thread);
        const std::string expected = thread.toJson().dump();
        EXPECT_EQ(text.write(thread), expected) << step.what;
        EXPECT_EQ(thread.toJson().dump(), expected) << step.what << ": the thread is left as it was";
    }
}

TEST(UnfinishedWorkoutText, AnotherWorkoutsSamplesAreNeverTakenFromTheKeptText)
{
    UnfinishedWorkoutText text;
    WorkoutThread first = rideThread(5);
    text.write(first);
    WorkoutThread second = rideThread(2);
    (*second.workout->dataPoints)[0].power = 1;
    EXPECT_EQ(text.write(second), second.toJson().dump());
    EXPECT_EQ(WorkoutThread::fromJson(Json::parse(text.write(second))).workout->dataPoints->size(), 2u);
}
