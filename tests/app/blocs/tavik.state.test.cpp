#include "tavik-detection.h"

#include "models/content/routine-workout/exercises/exercise-workout/rep-statistics.model.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

// ---- Offsets and smoothing ----------------------------------------------------------------------------------

struct OffsetCase {
    const char *name;
    bool sensorAbove;
    std::vector<int> raw;
    std::vector<int> distances;
};

class TavikOffsets : public TavikDetectionTest, public testing::WithParamInterface<OffsetCase> {};

TEST_P(TavikOffsets, MountingDecidesTheDistance)
{
    TavikDeviceProperties properties;
    properties.isSensorAbove = GetParam().sensorAbove;
    waitFor(tavik.updateDeviceProperties(properties));
    run(workoutOf({pulldown()}));
    std::vector<int> seen;
    for (int raw : GetParam().raw) {
        feedRaw({raw});
        seen.push_back(tavik.currentDistance());
    }
    EXPECT_EQ(seen, GetParam().distances);
}

INSTANTIATE_TEST_SUITE_P(, TavikOffsets,
                         testing::Values(
                             // Below the stack the distance is capped at maxHeight; above it only at 0.
                             OffsetCase{"below", false, {80, 100, 1400}, {0, 0, 1200}},
                             OffsetCase{"above", true, {80, 140}, {20, 0}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SmoothingCase {
    const char *name;
    std::vector<int> distances;
    int smoothed;
};

class TavikSmoothing : public TavikDetectionTest, public testing::WithParamInterface<SmoothingCase> {};

TEST_P(TavikSmoothing, RoundsTheMeanOfFiveToTenMillimetres)
{
    run(workoutOf({pulldown()}));
    feed(GetParam().distances);
    EXPECT_EQ(tavik.smoothedDistance(), GetParam().smoothed);
}

INSTANTIATE_TEST_SUITE_P(, TavikSmoothing,
                         testing::Values(
                             // 2,125 / 5 = 425, and halves go away from zero.
                             SmoothingCase{"meanOfFive", {0, 0, 424, 425, 426, 425, 425}, 430},
                             SmoothingCase{"belowHalf", {424, 424, 424, 424, 424}, 420},
                             // Fewer than five samples: the latest one alone.
                             SmoothingCase{"fewSamples", {0, 425}, 430}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Weight slot ---------------------------------------------------------------------------------------------

struct SlotCase {
    const char *name;
    std::vector<int> distances;
    std::optional<int> slot;
    std::optional<int> weight;
};

class TavikWeightSlot : public TavikDetectionTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(TavikWeightSlot, StillWindowSelectsTheSlotAndWritesItsWeight)
{
    run(workoutOf({pulldown()}));
    feed(GetParam().distances);
    EXPECT_EQ(tavik.selectedWeightSlot(), GetParam().slot);
    EXPECT_EQ(tavik.detectedWeight(), GetParam().weight);
    // The set gets the slot's weight, never a raw reading.
    const std::optional<double> written = exercise(0).sets[0].weight;
    EXPECT_EQ(written, GetParam().weight ? std::optional<double>(*GetParam().weight) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, TavikWeightSlot,
                         testing::Values(
                             // 149 / 25 = 5.96 -> slot 6 -> (12 - 6) x 10 kg.
                             SlotCase{"slotSix", hold(149, 10), 6, 60},
                             // Beyond the stack the slot clamps to the last one: no weight left.
                             SlotCase{"beyondTheStack", hold(400, 10), 12, 0},
                             // A spread of exactly 10 mm is still; 11 mm is moving.
                             SlotCase{"spreadTen", trace(hold(145, 5), hold(155, 5)), 6, 60},
                             SlotCase{"spreadEleven", trace(hold(144, 5), hold(155, 5)), std::nullopt, std::nullopt},
                             // Fewer samples than one second's worth find nothing.
                             SlotCase{"tooFewSamples", hold(149, 9), std::nullopt, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TavikDetectionTest, WithoutMeasurementsNoSlotIsDetected)
{
    // The stop command set the frequency to 0: the window holds no samples.
    frequency = 0;
    run(workoutOf({pulldown()}));
    feed(hold(149, 20));
    EXPECT_EQ(tavik.selectedWeightSlot(), std::nullopt);
}

// ---- Set start -----------------------------------------------------------------------------------------------

struct StartCase {
    const char *name;
    /// Distances after a rest at 0 mm; the detector runs on the first, third and fifth of them.
    std::vector<int> movement;
    bool starts;
};

class TavikSetStart : public TavikDetectionTest, public testing::WithParamInterface<StartCase> {};

TEST_P(TavikSetStart, ThreeStartLikeGradientsInARowStartTheSet)
{
    run(workoutOf({pulldown()}));
    feed(trace(hold(0, 11), GetParam().movement));
    EXPECT_EQ(tavik.isExercising(), GetParam().starts);
    EXPECT_EQ(tavik.repsFromSensor(), GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    , TavikSetStart,
    testing::Values(
        // Steps of 5 mm at ten samples a second are 50 mm/s, steps of 200 mm are 2000 mm/s: both ends count.
        StartCase{"gradient50", ramp(0, 25, 5), true}, StartCase{"gradient2000", ramp(0, 1000, 200), true},
        StartCase{"gradient40", ramp(0, 20, 4), false}, StartCase{"gradient2010", ramp(0, 1005, 201), false},
        // A start-like run, then a falling one: the count begins again.
        StartCase{"fallingResets", {5, 10, 5, 10, 15, 20, 25}, false},
        StartCase{"risingGoesOn", {5, 10, 15, 20, 25}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TavikDetectionTest, FewerThanTenSamplesDetectNothing)
{
    run(workoutOf({pulldown()}));
    feed(ramp(0, 180, 20));
    EXPECT_FALSE(tavik.isExercising());
    EXPECT_EQ(tavik.repCount(), 0);
}

// ---- Repetitions ---------------------------------------------------------------------------------------------

struct RepCase {
    const char *name;
    std::vector<int> amplitudes;
    int reps;
};

class TavikRepetitions : public TavikDetectionTest, public testing::WithParamInterface<RepCase> {};

TEST_P(TavikRepetitions, CountsLiftsOfAtLeastOneHundredMillimetres)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    for (int amplitude : GetParam().amplitudes)
        feed(repetition(amplitude));
    EXPECT_TRUE(tavik.isExercising());
    EXPECT_EQ(tavik.repCount(), GetParam().reps);
    std::vector<int> expected;
    for (int i = 1; i <= GetParam().reps; ++i)
        expected.push_back(i);
    EXPECT_EQ(counted, expected);
}

INSTANTIATE_TEST_SUITE_P(, TavikRepetitions,
                         testing::Values(RepCase{"three", {200, 200, 200}, 3},
                                         // 90 mm counts nothing but re-arms the detector for the next lift.
                                         RepCase{"ninetyThenHundred", {200, 90, 100}, 2},
                                         RepCase{"ninetyOnly", {200, 90}, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TavikDetectionTest, FirstRepetitionIsTimedFromTheFirstStartFrame)
{
    run(workoutOf({pulldown()}));
    // Rest until 1000 ms; the lift's first detector run is at 1200 ms, the set is recognised at 1600 ms.
    feed(hold(0, 10));
    feed(repetition(200));
    ASSERT_EQ(tavik.repCount(), 1);
    const auto &stats = exercise(0).sets[0].repStatistics;
    ASSERT_TRUE(stats && stats->size() == 1);
    // The top is first reached in the smoothed distance at 2400 ms, the bottom at 4200 ms.
    EXPECT_EQ(stats->front(), (RepStatistics{3000ms, 1200ms}));
}

TEST_F(TavikDetectionTest, NoisyRestAtTheBottomDoesNotStartASet)
{
    run(workoutOf({pulldown()}));
    // A drift of 1 to 3 mm per sample: 10 to 30 mm/s, under the start threshold.
    feed(trace(hold(0, 10), std::vector<int>{1, 3, 1, 0, 2, 3, 1, 0, 1, 3, 2, 0, 1, 2, 0}));
    EXPECT_FALSE(tavik.isExercising());
}

// ---- Set end -------------------------------------------------------------------------------------------------

struct EndCase {
    const char *name;
    /// Samples after a counted repetition's bottom.
    std::vector<int> after;
    bool stillExercising;
};

class TavikSetEnd : public TavikDetectionTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TavikSetEnd, OneSecondStillAtTheBottomEndsTheSet)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    feed(repetition(200));
    ASSERT_TRUE(tavik.isExercising());
    feed(GetParam().after);
    EXPECT_EQ(tavik.isExercising(), GetParam().stillExercising);
    EXPECT_EQ(tavik.repCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(,
                         TavikSetEnd,
                         testing::Values(
                             // The repetition's bottom held six still samples; four more make one second.
                             EndCase{"fourMore", hold(0, 4), false}, EndCase{"threeMore", hold(0, 3), true},
                             // A sample faster than 10 mm/s starts the count again.
                             EndCase{"fastSampleResets", trace(hold(0, 2), std::vector<int>{2, 0}, hold(0, 8)), true},
                             EndCase{"fastSampleThenASecond", trace(hold(0, 2), std::vector<int>{2, 0}, hold(0, 10)),
                                     false},
                             // Slow, but from 5 mm above the rest position on the count stays where it was.
                             EndCase{"slowAboveRest", trace(std::vector<int>{2, 0}, ramp(0, 10, 1), hold(10, 10)), true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TavikDetectionTest, TheLastRepetitionCountsWhenTheRestingStackJitters)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    feed(repetition(200));
    // The second lift ends in a rest that jitters by 1 mm per sample (10 mm/s): never a stable gradient.
    std::vector<int> jitter;
    for (int i = 0; i < 14; ++i)
        jitter.push_back(i % 2);
    feed(trace(ramp(0, 200, 20), hold(200, 6), ramp(200, 0, -20), jitter));
    EXPECT_FALSE(tavik.isExercising());
    EXPECT_EQ(tavik.repCount(), 2);
    const auto &stats = exercise(0).sets[0].repStatistics;
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->size(), 2u);
}

TEST_F(TavikDetectionTest, ClearDuringASetKeepsItRunningAndStartsOverFromAnEmptyHistory)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    feed(repetition(200));
    ASSERT_TRUE(tavik.isExercising());
    tavik.clear();
    EXPECT_TRUE(tavik.isExercising());
    EXPECT_TRUE(tavik.distanceHistory().empty());
    // What the set counted stays in it, for a link that comes back.
    EXPECT_TRUE(tavik.repsFromSensor());
    ASSERT_TRUE(exercise(0).sets[0].repStatistics);
    EXPECT_EQ(exercise(0).sets[0].repStatistics->size(), 1u);
    // Nine samples: the history is too short for the detectors, even at the bottom of a fresh repetition.
    feed(trace(hold(200, 5), hold(0, 4)));
    EXPECT_EQ(tavik.repCount(), 1);
}

TEST_F(TavikDetectionTest, ClearOutsideASetStartsTheSensorStateAfresh)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    tavik.clear();
    EXPECT_FALSE(tavik.repsFromSensor());
    ASSERT_TRUE(exercise(0).sets[0].repStatistics);
    EXPECT_TRUE(exercise(0).sets[0].repStatistics->empty());
}

// ---- Ignored samples -----------------------------------------------------------------------------------------

struct IgnoredCase {
    const char *name;
    bool workout;
    bool compatible;
    bool connected;
};

class TavikIgnoredSamples : public TavikDetectionTest, public testing::WithParamInterface<IgnoredCase> {};

TEST_P(TavikIgnoredSamples, ChangeNothingAndNotifyNobody)
{
    connected = GetParam().connected;
    BaseExerciseWorkout exercise = pulldown();
    if (!GetParam().compatible)
        exercise.equipment = std::vector<std::string>{"Barbell"};
    if (GetParam().workout)
        run(workoutOf({exercise}));
    feed(trace(hold(149, 10), ramp(149, 400, 20)));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(tavik.currentDistance(), 0);
    EXPECT_TRUE(tavik.distanceHistory().empty());
    EXPECT_EQ(tavik.detectedWeight(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, TavikIgnoredSamples,
                         testing::Values(IgnoredCase{"noWorkout", false, true, true},
                                         IgnoredCase{"incompatibleExercise", true, false, true},
                                         IgnoredCase{"disconnected", true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
