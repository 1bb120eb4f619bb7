#include "blocs/ble.state.h"
#include "blocs/tavik-protocol.h"

#include "tavik-detection.h"

#include "support/fake-ble-central.h"
#include "support/simulated-sensor-central.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;
using movara::test::FakeBleCentral;
using movara::test::SimulatedSensorCentral;

namespace {

const BleDevice kSensor{"AA:01", "Movara Tavik"};
const BleDevice kSecondSensor{"AA:02", "Movara Tavik"};

/// The sensor's holder over a scripted central, feeding the detector of a running workout.
class BleStateTest : public TavikDetectionTest {
protected:
    BleStateTest()
    {
        central.offer({tavik::kDistanceUuid, tavik::kSignalUuid, tavik::kCommandUuid}, tavik::kServiceUuid);
        QObject::connect(&ble, &BleState::errorPublished,
                         [this](const std::optional<std::string> &error) { errors.push_back(error.value_or("null")); });
        QObject::connect(&ble, &BleState::connectionStateChanged, [this](bool c) { connections.push_back(c); });
    }

    void connectSensor()
    {
        auto connecting = ble.connect(kSensor);
        drainEventChains();
        ASSERT_TRUE(connecting.isFinished());
        ASSERT_TRUE(ble.isConnected());
    }

    FakeBleCentral central;
    VirtualSingleShots time;
    FakePreferences devicePreferences;
    bool allowed = true;
    BleState ble{BleState::Services{.central = &central,
                                    .singleShot = time.singleShot(),
                                    .preferences = &devicePreferences,
                                    .tavik = &tavik,
                                    .sensorAllowed = [this] { return allowed; }}};
    std::vector<std::string> errors;
    std::vector<bool> connections;
};

struct BytesCase {
    const char *name;
    IBluetoothCentral::Bytes bytes;
    int lastRawDistance;
    /// Distance handed to the detector, above the lowest pin (100 mm); none when nothing was handed on.
    std::optional<int> handed;
};

class BleDistanceBytes : public BleStateTest, public testing::WithParamInterface<BytesCase> {};

TEST_P(BleDistanceBytes, DecodesLittleEndianMillimetres)
{
    run(workoutOf({pulldown()}));
    connectSensor();
    central.notifyValue(kSensor.remoteId, tavik::kDistanceUuid, GetParam().bytes);
    EXPECT_EQ(ble.lastRawDistance(), GetParam().lastRawDistance);
    EXPECT_EQ(tavik.distanceHistory().size(), GetParam().handed ? 1u : 0u);
    EXPECT_EQ(tavik.currentDistance(), GetParam().handed.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(, BleDistanceBytes,
                         testing::Values(BytesCase{"threeHundred", {0x2C, 0x01}, 300, 200},
                                         BytesCase{"furtherBytesIgnored", {0x2C, 0x01, 0xFF}, 300, 200},
                                         // A zero is kept as the latest reading but never measured.
                                         BytesCase{"zeroIgnored", {0x00, 0x00}, 0, std::nullopt},
                                         BytesCase{"singleByteIgnored", {0x2C}, 0, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BleStateTest, ConnectingSubscribesAndStartsAveragedMeasurements)
{
    run(workoutOf({pulldown()}));
    connectSensor();
    EXPECT_EQ(central.callsOf("notify"), (std::vector<std::string>{std::string("notify ") + tavik::kDistanceUuid,
                                                                   std::string("notify ") + tavik::kSignalUuid}));
    EXPECT_EQ(central.callsOf("write"), std::vector<std::string>{"write 06"});
    EXPECT_EQ(ble.frequency(), 10);
    EXPECT_EQ(connections, (std::vector<bool>{false, true}));
    EXPECT_EQ(ble.state(), DistanceSensorLink::State::connected);
    EXPECT_EQ(std::get<std::string>(devicePreferences.values.at(BleState::kLastDeviceKey)), kSensor.remoteId);
}

TEST_F(BleStateTest, StopWhileDisconnectedPublishesTheErrorAndLeavesTheFrequency)
{
    waitFor(ble.stopMeasurements());
    EXPECT_EQ(ble.errorMessage(), "Failed to stop measurements: Not connected to device");
    EXPECT_EQ(errors.back(), "Failed to stop measurements: Not connected to device");
    EXPECT_EQ(ble.frequency(), 0);
    EXPECT_TRUE(central.callsOf("write").empty());
}

TEST_F(BleStateTest, StopWritesTheStopCommandAndSetsTheFrequencyToZero)
{
    connectSensor();
    waitFor(ble.stopMeasurements());
    EXPECT_EQ(central.callsOf("write"), (std::vector<std::string>{"write 06", "write 04"}));
    EXPECT_EQ(ble.frequency(), 0);
}

TEST_F(BleStateTest, AStartBeforeAnyConnectionWaitsForIt)
{
    QFuture<void> start = ble.startContinuous20HzAveraged();
    drainEventChains();
    EXPECT_FALSE(start.isFinished());
    EXPECT_TRUE(central.callsOf("write").empty());
    connectSensor();
    drainEventChains();
    EXPECT_TRUE(start.isFinished());
    // One start command serves the connection and the waiting start.
    EXPECT_EQ(central.callsOf("write"), std::vector<std::string>{"write 06"});
    EXPECT_EQ(ble.frequency(), 10);
}

TEST_F(BleStateTest, OnlyOtherNamesEndTheScanAfterTenSecondsWithTheNotFoundText)
{
    QFuture<void> scan = ble.autoConnectToMovaraTavik();
    drainEventChains();
    EXPECT_EQ(central.callsOf("startScan"), std::vector<std::string>{std::string("startScan ") + tavik::kServiceUuid});
    central.find({{"AA:07", "Movara Tavik 2"}, {"AA:08", ""}, {"AA:09", "Heart Strap"}});
    drainEventChains();
    time.advance(9s);
    drainEventChains();
    EXPECT_TRUE(ble.isScanning());
    EXPECT_FALSE(scan.isFinished());
    time.advance(1s);
    drainEventChains();
    EXPECT_TRUE(scan.isFinished());
    EXPECT_FALSE(ble.isScanning());
    EXPECT_EQ(ble.errorMessage(), "Movara Tavik not found. Make sure the device is powered on.");
    EXPECT_TRUE(central.callsOf("connect").empty());
    EXPECT_EQ(ble.scanResults().size(), 3u);
}

struct ConnectFailure {
    const char *name;
    std::function<void(FakeBleCentral &)> arrange;
    const char *message;
};

class BleConnectFailure : public BleStateTest, public testing::WithParamInterface<ConnectFailure> {};

TEST_P(BleConnectFailure, LeavesTheHolderDisconnected)
{
    GetParam().arrange(central);
    waitFor(ble.connect(kSensor));
    drainEventChains();
    EXPECT_EQ(ble.errorMessage(), GetParam().message);
    EXPECT_FALSE(ble.isConnected());
    EXPECT_FALSE(ble.isConnecting());
    EXPECT_EQ(ble.device(), std::nullopt);
    EXPECT_EQ(connections.back(), false);
    EXPECT_TRUE(central.callsOf("write").empty());
}

INSTANTIATE_TEST_SUITE_P(
    , BleConnectFailure,
    testing::Values(
        ConnectFailure{"missingCharacteristic",
                       [](FakeBleCentral &c) {
                           c.offer({tavik::kDistanceUuid, tavik::kCommandUuid}, tavik::kServiceUuid);
                       },
                       "Connection failed: Required characteristics not found"},
        ConnectFailure{"missingService", [](FakeBleCentral &c) { c.offer({tavik::kDistanceUuid}, "180d"); },
                       "Connection failed: Service not found"},
        ConnectFailure{"refused", [](FakeBleCentral &c) { c.connectFailure = "peer refused"; },
                       "Connection failed: peer refused"},
        ConnectFailure{"notifyRefused", [](FakeBleCentral &c) { c.notifyFailure = "not permitted"; },
                       "Connection failed: not permitted"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BleStateTest, AConnectionThatDoesNotAnswerTimesOutAfterFifteenSeconds)
{
    central.holdConnections = true;
    QFuture<void> connecting = ble.connect(kSensor);
    drainEventChains();
    time.advance(14s);
    EXPECT_TRUE(ble.isConnecting());
    time.advance(1s);
    drainEventChains();
    EXPECT_TRUE(connecting.isFinished());
    EXPECT_EQ(ble.errorMessage(), "Connection failed: Connection timed out");
    EXPECT_FALSE(ble.isConnecting());
    // The late answer is let go instead of being taken for a connection.
    central.releaseConnection();
    drainEventChains();
    EXPECT_FALSE(ble.isConnected());
    EXPECT_EQ(central.callsOf("disconnect"), std::vector<std::string>{"disconnect " + kSensor.remoteId});
}

TEST_F(BleStateTest, AdapterOffWhileConnectedDisconnectsAndClearsTheDetector)
{
    run(workoutOf({pulldown()}));
    connectSensor();
    ble.onUserChanged();
    drainEventChains();
    central.notifyValue(kSensor.remoteId, tavik::kDistanceUuid, {0x2C, 0x01});
    ASSERT_EQ(tavik.distanceHistory().size(), 1u);
    emit central.adapterStateChanged(BluetoothAdapterState::off);
    drainEventChains();
    EXPECT_FALSE(ble.isConnected());
    EXPECT_EQ(ble.frequency(), 0);
    EXPECT_TRUE(tavik.distanceHistory().empty());
    EXPECT_EQ(connections.back(), false);
    // Later notifications of the old link are no longer measured.
    central.notifyValue(kSensor.remoteId, tavik::kDistanceUuid, {0x2C, 0x01});
    EXPECT_TRUE(tavik.distanceHistory().empty());
}

TEST_F(BleStateTest, ThePlatformDroppingTheLinkDisconnects)
{
    connectSensor();
    central.drop(kSensor.remoteId);
    drainEventChains();
    EXPECT_FALSE(ble.isConnected());
    EXPECT_EQ(ble.state(), DistanceSensorLink::State::disconnected);
}

TEST_F(BleStateTest, WithoutBluetoothTheSetUpSaysSo)
{
    central.supported = false;
    ble.onUserChanged();
    drainEventChains();
    EXPECT_TRUE(ble.initialized());
    // The auto-connect that follows says the same, not that the adapter is off.
    EXPECT_EQ(ble.errorMessage(), "Bluetooth not supported by this device");
    EXPECT_FALSE(ble.isScanning());
    EXPECT_TRUE(central.callsOf("startScan").empty());
}

TEST_F(BleStateTest, AnAdapterThatIsOffAsksToTurnItOn)
{
    central.state = BluetoothAdapterState::off;
    QFuture<void> scan = ble.autoConnectToMovaraTavik();
    drainEventChains();
    EXPECT_TRUE(scan.isFinished());
    EXPECT_EQ(ble.errorMessage(), "Please turn on Bluetooth");
    EXPECT_FALSE(ble.isScanning());
}

TEST_F(BleStateTest, SetUpWaitsForAUserWhoMayUseTheSensor)
{
    allowed = false;
    ble.onUserChanged();
    drainEventChains();
    EXPECT_FALSE(ble.initialized());
    EXPECT_TRUE(central.calls.empty());
    allowed = true;
    ble.onUserChanged();
    drainEventChains();
    EXPECT_TRUE(ble.initialized());
    EXPECT_EQ(central.callsOf("startScan").size(), 1u);
    // Set up once per process, whoever signs in next.
    ble.onUserChanged();
    drainEventChains();
    EXPECT_EQ(central.callsOf("startScan").size(), 1u);
}

struct PreferenceCase {
    const char *name;
    std::optional<std::string> remembered;
    std::vector<std::vector<BleDevice>> scanLists;
    /// Virtual seconds after the last list.
    int wait;
    std::vector<std::string> connects;
};

class BleRememberedSensor : public BleStateTest, public testing::WithParamInterface<PreferenceCase> {};

TEST_P(BleRememberedSensor, ConnectsToTheSensorLastConnected)
{
    if (GetParam().remembered)
        devicePreferences.values[BleState::kLastDeviceKey] = *GetParam().remembered;
    ble.onUserChanged();
    drainEventChains();
    for (const auto &list : GetParam().scanLists) {
        central.find(list);
        drainEventChains();
    }
    time.advance(std::chrono::seconds(GetParam().wait));
    drainEventChains();
    EXPECT_EQ(central.callsOf("connect"), GetParam().connects);
}

INSTANTIATE_TEST_SUITE_P(
    , BleRememberedSensor,
    testing::Values(
        PreferenceCase{"noneRemembered", std::nullopt, {{kSensor, kSecondSensor}}, 0, {"connect AA:01"}},
        PreferenceCase{"rememberedPreferred", "AA:02", {{kSensor, kSecondSensor}}, 0, {"connect AA:02"}},
        PreferenceCase{"rememberedSeenLater", "AA:02", {{kSensor}, {kSensor, kSecondSensor}}, 0, {"connect AA:02"}},
        // Until the window closes only the remembered sensor is taken; then another of the name.
        PreferenceCase{"rememberedAbsent", "AA:09", {{kSensor}}, 9, {}},
        PreferenceCase{"rememberedAbsentAtTheEnd", "AA:09", {{kSensor}}, 10, {"connect AA:01"}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- On the simulated sensor ---------------------------------------------------------------------------------

class BleSimulatedSensor : public TavikDetectionTest {
protected:
    SimulatedSensorCentral central{SimulatedSensorCentral::shippedTrace("five-reps-60kg.json")};
    VirtualSingleShots time;
    FakePreferences devicePreferences;
    BleState ble{BleState::Services{.central = &central,
                                    .singleShot = time.singleShot(),
                                    .preferences = &devicePreferences,
                                    .tavik = &tavik}};
};

TEST_F(BleSimulatedSensor, AutoConnectFindsTheSensorAndStartsItsMeasurements)
{
    QFuture<void> connecting = ble.autoConnectToMovaraTavik();
    drainEventChains();
    EXPECT_TRUE(connecting.isFinished());
    EXPECT_TRUE(ble.isConnected());
    EXPECT_EQ(central.writes, std::vector<std::string>{"06"});
    EXPECT_EQ(ble.frequency(), 10);
    EXPECT_TRUE(central.sensor.isMeasuring());
    // The first distance of the trace, 250 mm, as the sensor's bytes.
    central.sensor.sendSample();
    drainEventChains();
    EXPECT_EQ(ble.lastRawDistance(), 250);
    waitFor(ble.stopMeasurements());
    EXPECT_EQ(central.writes, (std::vector<std::string>{"06", "04"}));
    EXPECT_FALSE(central.sensor.isMeasuring());
}

} // namespace
