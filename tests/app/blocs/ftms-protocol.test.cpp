#include "blocs/ftms-protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace movara;
using ftms::Bytes;

namespace {

// Every field but the timestamp, as text, so that a row states the whole sample.
std::string describeSample(const FtmsWorkoutDataPoint &p)
{
    const auto i = [](const std::optional<int64_t> &v) { return v ? std::to_string(*v) : std::string("-"); };
    const auto d = [](const std::optional<double> &v) {
        if (!v)
            return std::string("-");
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", *v);
        return std::string(text);
    };
    return "speed " + d(p.speed) + " avgSpeed " + d(p.averageSpeed) + " cadence " + i(p.cadence) + " avgCadence "
        + i(p.averageCadence) + " distance " + d(p.totalDistance) + " resistance " + i(p.resistanceLevel) + " power "
        + i(p.power) + " avgPower " + i(p.averagePower) + " energy " + i(p.totalEnergy) + "/" + i(p.energyPerHour)
        + "/" + i(p.energyPerMinute) + " hr " + i(p.heartRate) + " met " + i(p.metabolicEquivalent) + " elapsed "
        + i(p.elapsedTime) + " remaining " + i(p.remainingTime);
}

struct BikeCase {
    const char *name;
    Bytes value;
    std::string expected;
};

class IndoorBikeData : public testing::TestWithParam<BikeCase> {};

TEST_P(IndoorBikeData, ReadsTheFlaggedFields)
{
    const auto sample = ftms::parseIndoorBikeData(GetParam().value);
    ASSERT_TRUE(sample);
    EXPECT_EQ(describeSample(*sample), GetParam().expected);
    EXPECT_FALSE(sample->timestamp) << "the service stamps the sample";
    EXPECT_FALSE(sample->distance) << "the workout fills its own distance";
}

INSTANTIATE_TEST_SUITE_P(
    , IndoorBikeData,
    testing::Values(
        BikeCase{"SpeedCadencePower", {0x44, 0x00, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00},
                 "speed 25.00 avgSpeed - cadence 90 avgCadence - distance - resistance - power 150 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        // Bit 0 ("more data") leaves out the speed, so the cadence is the first field.
        BikeCase{"MoreDataSkipsSpeed", {0x45, 0x00, 0xB4, 0x00, 0x96, 0x00},
                 "speed 0.00 avgSpeed - cadence 90 avgCadence - distance - resistance - power 150 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        BikeCase{"HalfRevolutionsRoundDown", {0x05, 0x00, 0xB5, 0x00},
                 "speed 0.00 avgSpeed - cadence 90 avgCadence - distance - resistance - power 0 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        BikeCase{"ResistanceIsSigned", {0x21, 0x00, 0xF6, 0xFF},
                 "speed 0.00 avgSpeed - cadence 0 avgCadence - distance - resistance -10 power 0 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        BikeCase{"PowerIsSigned", {0x41, 0x00, 0xFF, 0xFF},
                 "speed 0.00 avgSpeed - cadence 0 avgCadence - distance - resistance - power -1 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        // The energy triple needs five bytes: with four left it is absent, and so is the heart rate after it,
        // whose byte would lie inside the triple.
        BikeCase{"CutInsideTheEnergy", {0x01, 0x03, 0x10, 0x00, 0x20, 0x00},
                 "speed 0.00 avgSpeed - cadence 0 avgCadence - distance - resistance - power 0 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        // Speed flagged (bit 0 clear) but only one byte after the flags: absent, and reads as 0.
        BikeCase{"SpeedCutShort", {0x00, 0x00, 0x10}, "speed 0.00 avgSpeed - cadence 0 avgCadence - distance - "
                                                      "resistance - power 0 avgPower - energy -/-/- hr - met - "
                                                      "elapsed - remaining -"},
        // A trainer's notification of speed, cadence, power, energy and heart rate, whole and cut after 12 of
        // its 14 bytes: the energy does not fit, and the heart rate is not read from the energy's first byte.
        BikeCase{"TrainerCapture", {0x44, 0x03, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00, 0x7B, 0x00, 0xA4, 0x01, 0x07, 0x8C},
                 "speed 25.00 avgSpeed - cadence 90 avgCadence - distance - resistance - power 150 avgPower - "
                 "energy 123/420/7 hr 140 met - elapsed - remaining -"},
        BikeCase{"TrainerCaptureCut", {0x44, 0x03, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00, 0x7B, 0x00, 0xA4, 0x01},
                 "speed 25.00 avgSpeed - cadence 90 avgCadence - distance - resistance - power 150 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"},
        // Flags that ask for 20 bytes, whole and in a notification of 12: there the distance is cut, so the
        // resistance, power, heart rate and elapsed time after it are absent too, none read from its bytes.
        BikeCase{"TwentyBytesAsked", {0x7E, 0x0A, 0xC4, 0x09, 0x60, 0x09, 0xB4, 0x00, 0xA0, 0x00, 0x06, 0x00, 0x00,
                                      0x0C, 0x00, 0x2C, 0x01, 0x8C, 0x10, 0x0E},
                 "speed 25.00 avgSpeed 24.00 cadence 90 avgCadence 80 distance 6.00 resistance 12 power 300 "
                 "avgPower - energy -/-/- hr 140 met - elapsed 3600 remaining -"},
        BikeCase{"TwentyBytesAskedTwelveGiven", {0x7E, 0x0A, 0xC4, 0x09, 0x60, 0x09, 0xB4, 0x00, 0xA0, 0x00, 0x06, 0x00},
                 "speed 25.00 avgSpeed 24.00 cadence 90 avgCadence 80 distance - resistance - power 0 avgPower - "
                 "energy -/-/- hr - met - elapsed - remaining -"}),
    [](const testing::TestParamInfo<BikeCase> &info) { return std::string(info.param.name); });

TEST(IndoorBikeDataAllFields, ReadsEveryFieldInOrder)
{
    const Bytes value{0xFE, 0x1F,                   // bit 0 clear (speed present) and bits 1-12 set
                      0xC4, 0x09,                   // speed 25.00
                      0x60, 0x09,                   // average speed 24.00
                      0xB4, 0x00,                   // cadence 90
                      0xA0, 0x00,                   // average cadence 80
                      0x40, 0xE2, 0x01,             // distance 123456 m
                      0x0C, 0x00,                   // resistance 12
                      0x2C, 0x01,                   // power 300
                      0xFA, 0x00,                   // average power 250
                      0xF4, 0x01, 0x58, 0x02, 0x0A, // energy 500 kcal, 600 per hour, 10 per minute
                      0x8C,                         // heart rate 140
                      0x4B,                         // MET 7.5, in tenths
                      0x10, 0x0E,                   // elapsed 3600 s
                      0x2C, 0x01};                  // remaining 300 s
    const auto sample = ftms::parseIndoorBikeData(value);
    ASSERT_TRUE(sample);
    EXPECT_EQ(describeSample(*sample), "speed 25.00 avgSpeed 24.00 cadence 90 avgCadence 80 distance 123456.00 "
                                 "resistance 12 power 300 avgPower 250 energy 500/600/10 hr 140 met 75 elapsed 3600 "
                                 "remaining 300");
}

TEST(IndoorBikeDataTooShort, IsIgnored)
{
    EXPECT_FALSE(ftms::parseIndoorBikeData({}));
    EXPECT_FALSE(ftms::parseIndoorBikeData({0x44}));
    EXPECT_TRUE(ftms::parseIndoorBikeData({0x01, 0x00})) << "flags alone are a sample of defaults";
}

struct FeatureBit {
    int word; // 0: Fitness Machine Features, 1: Target Setting Features
    int bit;
    bool FtmsDeviceCapabilities::*flag;
};

class FeatureValue : public testing::TestWithParam<FeatureBit> {};

TEST_P(FeatureValue, EachBitSetsItsFlagAlone)
{
    Bytes value(8, 0);
    value[4 * GetParam().word + GetParam().bit / 8] = uint8_t(1u << (GetParam().bit % 8));
    FtmsDeviceCapabilities expected;
    expected.deviceType = "Indoor Bike";
    expected.*GetParam().flag = true;
    EXPECT_EQ(ftms::parseFeature(value, "Indoor Bike"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , FeatureValue,
    testing::Values(FeatureBit{1, 0, &FtmsDeviceCapabilities::supportsSpeedTarget},
                    FeatureBit{1, 1, &FtmsDeviceCapabilities::supportsInclineTarget},
                    FeatureBit{1, 2, &FtmsDeviceCapabilities::supportsResistanceTarget},
                    FeatureBit{1, 3, &FtmsDeviceCapabilities::supportsPowerTarget},
                    FeatureBit{1, 4, &FtmsDeviceCapabilities::supportsHeartRateTarget},
                    FeatureBit{0, 1, &FtmsDeviceCapabilities::providesCadence},
                    FeatureBit{0, 2, &FtmsDeviceCapabilities::providesDistance},
                    FeatureBit{0, 3, &FtmsDeviceCapabilities::providesIncline},
                    FeatureBit{0, 4, &FtmsDeviceCapabilities::providesElevationGain},
                    FeatureBit{0, 7, &FtmsDeviceCapabilities::providesResistance},
                    FeatureBit{0, 9, &FtmsDeviceCapabilities::providesCalories},
                    FeatureBit{0, 10, &FtmsDeviceCapabilities::providesHeartRate},
                    FeatureBit{0, 11, &FtmsDeviceCapabilities::providesMetabolicEquivalent},
                    FeatureBit{0, 12, &FtmsDeviceCapabilities::providesElapsedTime},
                    FeatureBit{0, 13, &FtmsDeviceCapabilities::providesRemainingTime},
                    FeatureBit{0, 14, &FtmsDeviceCapabilities::providesPower}));

TEST(FeatureValueLength, ShortValuesSetNoFlagAndAnEmptyOneIsUnknown)
{
    FtmsDeviceCapabilities bike;
    bike.deviceType = "Indoor Bike";
    EXPECT_EQ(ftms::parseFeature({0xFF, 0xFF, 0xFF, 0xFF}, "Indoor Bike"), bike);
    EXPECT_EQ(ftms::parseFeature({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "Indoor Bike"), bike);
    FtmsDeviceCapabilities unknown;
    unknown.deviceType = "Unknown";
    EXPECT_EQ(ftms::parseFeature({}, "Indoor Bike"), unknown);
    // Bits the table does not name (0, 5, 6, 8, 15 and up) set nothing.
    EXPECT_EQ(ftms::parseFeature({0x61, 0x81, 0xFF, 0xFF, 0xE0, 0xFF, 0xFF, 0xFF}, "Indoor Bike"), bike);
}

TEST(MachineType, FromTheNameTheFirstRuleWins)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CROSS-X", "Cross Trainer"}, {"RUNNER", "Treadmill"},    {"Step Bike", "Indoor Bike"},
        {"", "Fitness Machine"},      {"Acme Rower", "Rower"},    {"elliptical 5", "Cross Trainer"},
        {"StairMaster", "Stair Climber"}, {"Stepper", "Step Climber"}, {"KICKR", "Fitness Machine"},
        {"Tacx Cycle", "Indoor Bike"}, {"Rowing Erg", "Rower"},
    };
    for (const auto &[name, type] : cases)
        EXPECT_EQ(ftms::deviceTypeFromName(name), type) << name;
}

TEST(MachineType, FromTheDataCharacteristic)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"00002ad2-0000-1000-8000-00805f9b34fb", "Indoor Bike"},
        {"00002ACD-0000-1000-8000-00805F9B34FB", "Treadmill"},
        {"00002ad1-0000-1000-8000-00805f9b34fb", "Rower"},
        {"00002ace-0000-1000-8000-00805f9b34fb", "Cross Trainer"},
        {"00002acf-0000-1000-8000-00805f9b34fb", "Step Climber"},
        {"00002ad0-0000-1000-8000-00805f9b34fb", "Stair Climber"},
        {"00002acc-0000-1000-8000-00805f9b34fb", std::nullopt},
        // Only the full 128-bit form counts.
        {"2ad2", std::nullopt},
    };
    for (const auto &[uuid, type] : cases)
        EXPECT_EQ(ftms::deviceTypeOfDataCharacteristic(uuid), type) << uuid;
}

TEST(ControlPoint, CommandBytes)
{
    const std::vector<std::pair<Bytes, Bytes>> cases{
        {ftms::targetInclineCommand(-1.5), {0x03, 0xF1, 0xFF}},
        {ftms::resistanceLevelCommand(7), {0x04, 0x46, 0x00}},
        {ftms::resistanceLevelCommand(-2), {0x04, 0xEC, 0xFF}},
        {ftms::targetSpeedCommand(8.5), {0x02, 0x52, 0x03}},
        {ftms::targetSpeedCommand(10.004), {0x02, 0xE8, 0x03}},
        {ftms::targetPowerCommand(200), {0x05, 0xC8, 0x00}},
        {ftms::requestControlCommand(), {0x00}},
        {ftms::startCommand(), {0x07}},
        {ftms::stopCommand(), {0x08, 0x01}},
        {ftms::pauseCommand(), {0x08, 0x02}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

TEST(ControlPoint, OnlyTheRequestControlSuccessGrantsControl)
{
    EXPECT_TRUE(ftms::grantsControl({0x80, 0x00, 0x01}));
    EXPECT_TRUE(ftms::grantsControl({0x80, 0x00, 0x01, 0x00})) << "trailing parameters";
    EXPECT_FALSE(ftms::grantsControl({0x80, 0x04, 0x03}));
    EXPECT_FALSE(ftms::grantsControl({0x80, 0x00, 0x05})) << "control not permitted";
    EXPECT_FALSE(ftms::grantsControl({0x80, 0x00}));
}

} // namespace
