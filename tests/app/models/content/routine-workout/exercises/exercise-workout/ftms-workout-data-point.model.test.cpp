#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(FtmsWorkoutDataPoint, RoundTripsEveryKeyAndTheTimeForm)
{
    for (const char *timestamp : {"2024-03-05T18:30:15.250", "2024-03-05T18:30:15.250123", "2024-03-05T18:30:15.000Z",
                                  "2024-12-31T23:59:59.999001Z"}) {
        SCOPED_TRACE(timestamp);
        const std::string stored = std::string(R"({"timestamp":")") + timestamp +
            R"(","power":150,"averagePower":140,"cadence":90,"averageCadence":85,"speed":25.5,"averageSpeed":24.0,)"
            R"("distance":1.25,"totalDistance":1250.0,"resistanceLevel":8,"heartRate":142,"metabolicEquivalent":85,)"
            R"("elapsedTime":600,"remainingTime":300,"totalEnergy":120,"energyPerHour":700,"energyPerMinute":11})";
        movara::test_support::expectRoundTrip<FtmsWorkoutDataPoint>(stored.c_str());
    }
}

TEST(FtmsWorkoutDataPoint, ConvertsNumbersAndTimes)
{
    const auto point = FtmsWorkoutDataPoint::fromJson(Json::parse(
        R"({"power": 150.7, "cadence": -3.9, "speed": 25, "heartRate": null, "timestamp": "2024-01-01T10:00:00+01:00"})"));
    EXPECT_EQ(point.power, 150);
    EXPECT_EQ(point.cadence, -3);
    EXPECT_EQ(point.heartRate, std::nullopt);
    EXPECT_EQ(point.toJson().dump(),
              R"({"timestamp":"2024-01-01T09:00:00.000Z","power":150,"cadence":-3,"speed":25.0})");
    ASSERT_TRUE(point.timestamp);
    EXPECT_EQ(point.timestamp->epochMs(), 1704099600000);

    EXPECT_EQ(FtmsWorkoutDataPoint::fromJson(Json::parse("{}")).toJson().dump(), "{}");
    for (const char *bad : {R"({"timestamp": "yesterday"})", R"({"timestamp": 1704067200000})",
                            R"({"timestamp": "2024-02-30T10:00:00"})", R"({"power": "150"})", R"({"speed": true})"})
        movara::test_support::expectReadFails<FtmsWorkoutDataPoint>(bad);
}
