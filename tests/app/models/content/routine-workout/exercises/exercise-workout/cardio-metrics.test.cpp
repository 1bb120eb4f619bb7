#include "models/content/routine-workout/exercises/exercise-workout/cardio-metrics.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

// The three cardio fields of a workout, with the metrics over them.
struct CardioWorkout {
    std::optional<int64_t> startedAt;
    std::optional<double> distance;
    CardioMetrics::DataPoints dataPoints = std::vector<FtmsWorkoutDataPoint>{};
    std::optional<double> machineOrigin;
    CardioMetrics metrics{startedAt, distance, dataPoints, machineOrigin};
};

FtmsWorkoutDataPoint sample(int64_t power, int64_t cadence, double speed, std::optional<double> totalDistance = std::nullopt)
{
    FtmsWorkoutDataPoint s;
    s.power = power;
    s.cadence = cadence;
    s.speed = speed;
    s.totalDistance = totalDistance;
    return s;
}

} // namespace

TEST(CardioMetrics, IntegratesSpeedOverTheRealGapsBetweenSamples)
{
    // Samples every 1 to 1.5 s at 36 km/h (10 m/s): each gap counts to the millisecond, from the second
    // sample on.
    struct Case {
        int64_t atMs;
        double distanceKm;
    };
    const Case cases[] = {{0, 0.0}, {1000, 0.01}, {2500, 0.025}, {4000, 0.04}, {4999, 0.04999}, {4000, 0.04999}};
    test::FakeModelServices services;
    const int64_t start = services.now;
    CardioWorkout workout;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.atMs);
        services.now = start + c.atMs;
        workout.metrics.addFtmsDataPoint(sample(150, 80, 36.0));
        // The first sample leaves the workout's distance unset and stores 0.
        EXPECT_NEAR(workout.distance.value_or(0.0), c.distanceKm, 1e-12);
        EXPECT_NEAR(*workout.dataPoints->back().distance, c.distanceKm, 1e-12);
        EXPECT_EQ(workout.dataPoints->back().timestamp->epochMs(), start + c.atMs);
    }
    EXPECT_EQ(workout.startedAt, start);
    EXPECT_NEAR(workout.metrics.totalDistance(), 0.04999, 1e-12);
}

TEST(CardioMetrics, CountsTheMachinesTotalDistanceFromTheWorkoutsStart)
{
    test::FakeModelServices services;
    CardioWorkout workout;
    // The machine had ridden 2 km before this workout: those are not the workout's.
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 2000.0));
    EXPECT_DOUBLE_EQ(workout.distance.value_or(0.0), 0.0);
    services.now += 60'000;
    workout.metrics.addFtmsDataPoint(sample(100, 70, 99.0, 2950.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 0.95);
    EXPECT_EQ(workout.dataPoints->back().totalDistance, 2950.0);
    // Without a total again, the speed carries on from the machine's figure.
    services.now += 36'000;
    workout.metrics.addFtmsDataPoint(sample(100, 70, 10.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 1.05);
    EXPECT_EQ(workout.dataPoints->back().totalDistance, std::nullopt);
}

TEST(CardioMetrics, AMachineThatCountsAgainFromLessCarriesOnFromWhatWasCovered)
{
    test::FakeModelServices services;
    CardioWorkout workout;
    // A restored workout had covered 1.5 km; the machine it is continued on shows 300 m of its own.
    workout.distance = 1.5;
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 300.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 1.5);
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 500.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 1.7);
    // The machine was reset: it counts from 0 again.
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 0.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 1.7);
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 100.0));
    EXPECT_DOUBLE_EQ(*workout.distance, 1.8);
}

TEST(CardioMetrics, RestoredWorkoutWithoutSampleListRecordsNothing)
{
    test::FakeModelServices services;
    CardioWorkout workout;
    workout.dataPoints.reset();
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0));
    EXPECT_EQ(workout.startedAt, services.now);
    EXPECT_EQ(workout.distance, std::nullopt);
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 500.0));
    workout.metrics.addFtmsDataPoint(sample(100, 70, 20.0, 1000.0));
    EXPECT_EQ(workout.distance, 0.5);
    EXPECT_FALSE(workout.dataPoints);
    EXPECT_EQ(workout.metrics.maxPower(), 0);
    EXPECT_EQ(workout.metrics.averageSpeed(), 0.0);
    EXPECT_EQ(workout.metrics.totalDistance(), 0.0);
}

TEST(CardioMetrics, StoresMissingPowerCadenceAndSpeedAsZero)
{
    test::FakeModelServices services;
    CardioWorkout workout;
    FtmsWorkoutDataPoint heartRateOnly;
    heartRateOnly.heartRate = 120;
    heartRateOnly.distance = 99.0; // the workout's distance wins
    workout.metrics.addFtmsDataPoint(heartRateOnly);
    EXPECT_EQ(workout.dataPoints->back().toJson().dump(),
              R"({"timestamp":")" + DateTime::localFromMs(services.now).toIso8601() +
                  R"(","power":0,"cadence":0,"speed":0.0,"distance":0.0,"heartRate":120})");
}

TEST(CardioMetrics, MaximaAndAveragesOverStoredSamples)
{
    CardioWorkout workout;
    EXPECT_EQ(workout.metrics.maxCadence(), 0);
    EXPECT_EQ(workout.metrics.averageCadence(), 0.0);

    const char *stored[] = {R"({"cadence": 80, "power": 200, "speed": 10, "distance": 0.5})",
                            R"({"cadence": 95, "power": null})",
                            R"({"cadence": 90, "power": 100, "speed": 20})"};
    for (const char *text : stored)
        workout.dataPoints->push_back(FtmsWorkoutDataPoint::fromJson(Json::parse(text)));
    EXPECT_EQ(workout.metrics.maxCadence(), 95);
    EXPECT_EQ(workout.metrics.maxPower(), 200);
    EXPECT_DOUBLE_EQ(workout.metrics.maxSpeed(), 20.0);
    EXPECT_DOUBLE_EQ(workout.metrics.averageCadence(), 265.0 / 3);
    EXPECT_DOUBLE_EQ(workout.metrics.averagePower(), 100.0);
    EXPECT_DOUBLE_EQ(workout.metrics.averageSpeed(), 10.0);
    // The last sample carries no distance.
    EXPECT_EQ(workout.metrics.totalDistance(), 0.0);
}
