#include "blocs/ftms-connection.state.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-ble-central.h"
#include "support/log-capture.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace movara;
using namespace std::chrono_literals;
using movara::test::FakeBleCentral;

namespace {

const std::string kHolderFeature(ftms::kFeatureUuid);
const std::string kHolderBikeData(ftms::kIndoorBikeDataUuid);

class FtmsConnectionStateTest : public testing::Test {
protected:
    FtmsConnectionStateTest()
    {
        central.offer({kHolderFeature, kHolderBikeData});
        central.readable[kHolderFeature] = {0x06, 0x44, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00};
        QObject::connect(&holder, &IFtmsConnectionState::changed, [this] {
            ++notified;
            namesHeard.push_back(holder.deviceName().value_or("null"));
            callsAtNotification.push_back(central.calls);
        });
    }

    FakeBleCentral central;
    test_support::VirtualSingleShots time;
    FtmsConnectionState holder{central, time.singleShot(), [] { return DateTime{}; }};
    int notified = 0;
    std::vector<std::string> namesHeard;
    std::vector<std::vector<std::string>> callsAtNotification;
};

TEST_F(FtmsConnectionStateTest, ConnectingBLetsAGoFirstAndTellsOfBAtOnce)
{
    auto a = holder.connectDevice({"AA:01", "Bike A"});
    test_support::drainEventChains();
    ASSERT_TRUE(holder.isConnected());
    EXPECT_EQ(holder.deviceName(), "Bike A");
    EXPECT_EQ(holder.machineType(), "Indoor Bike");
    central.calls.clear();
    central.holdConnections = true;
    callsAtNotification.clear();
    namesHeard.clear();
    auto b = holder.connectDevice({"BB:02", "Bike B"});
    // B's service is there, not yet connected: listeners hear of it with no name yet, after A was let go.
    ASSERT_FALSE(callsAtNotification.empty());
    EXPECT_EQ(callsAtNotification.front(), std::vector<std::string>{"disconnect AA:01"});
    EXPECT_EQ(namesHeard.front(), "null");
    test_support::drainEventChains();
    EXPECT_FALSE(holder.deviceName()) << "no name while connecting";
    EXPECT_FALSE(holder.isConnected());
    EXPECT_EQ(holder.bluetoothState().selectedDevice()->deviceId, "BB:02") << "chosen at once";

    central.releaseConnection();
    test_support::drainEventChains();
    EXPECT_TRUE(b.isFinished());
    EXPECT_EQ(central.calls.front(), "disconnect AA:01");
    EXPECT_EQ(central.callsOf("connect"), std::vector<std::string>{"connect BB:02"});
    EXPECT_EQ(holder.deviceName(), "Bike B");
    // A's disconnection, arriving late, is no longer heard.
    const int before = notified;
    central.drop("AA:01");
    EXPECT_EQ(notified, before);
}

TEST_F(FtmsConnectionStateTest, DisconnectWithoutAMachineDoesNothing)
{
    auto done = holder.disconnect();
    EXPECT_TRUE(done.isFinished());
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(central.calls.empty());
}

TEST_F(FtmsConnectionStateTest, AFailingDisconnectStillDropsTheMachine)
{
    holder.connectDevice({"AA:01", "Bike A"});
    test_support::drainEventChains();
    central.disconnectFailure = "link lost";
    test_support::LogCapture logs;
    auto done = holder.disconnect();
    EXPECT_FALSE(holder.service());
    EXPECT_FALSE(holder.isConnected());
    EXPECT_FALSE(holder.bluetoothState().selectedDevice());
    test_support::drainEventChains();
    EXPECT_TRUE(done.isFinished());
    EXPECT_TRUE(logs.has("Error disconnecting FTMS device: link lost"));
    EXPECT_EQ(central.callsOf("disconnect").size(), 1u) << "disposing does not ask a second time";
}

TEST_F(FtmsConnectionStateTest, AFailedConnectionReachesTheCallerAndTheServiceStaysHeld)
{
    central.connectFailure = "timed out";
    test_support::LogCapture logs;
    auto connecting = holder.connectDevice({"AA:01", "Bike A"});
    test_support::drainEventChains();
    ASSERT_TRUE(connecting.isFinished());
    EXPECT_THROW(connecting.waitForFinished(), std::exception);
    EXPECT_TRUE(logs.has("Error connecting to FTMS device: timed out"));
    EXPECT_TRUE(holder.service());
    EXPECT_FALSE(holder.isConnected());
    EXPECT_EQ(holder.bluetoothState().selectedDevice()->deviceId, "AA:01") << "the chosen mark stays";
}

TEST_F(FtmsConnectionStateTest, SamplesOfTheHeldMachineAreRelayed)
{
    std::vector<int64_t> powers;
    int machines = 0;
    QObject::connect(&holder.machine(), &IMachineConnection::sampled,
                     [&powers](const FtmsWorkoutDataPoint &p) { powers.push_back(p.power.value_or(-1)); });
    QObject::connect(&holder.machine(), &IMachineConnection::machineChanged, [&machines] { ++machines; });
    holder.connectDevice({"AA:01", "Bike A"});
    test_support::drainEventChains();
    EXPECT_EQ(holder.machine().deviceType(), "Indoor Bike");
    const int machinesAfterConnect = machines;
    central.notifyValue("AA:01", kHolderBikeData, {0x40, 0x00, 0x00, 0x00, 0x96, 0x00});
    central.notifyValue("AA:01", kHolderBikeData, {0x41, 0x00, 0xC8, 0x00});
    EXPECT_EQ(powers, (std::vector<int64_t>{150, 200}));
    EXPECT_EQ(machines, machinesAfterConnect) << "a sample is no new machine";

    holder.disconnect();
    EXPECT_FALSE(holder.machine().deviceType());
    EXPECT_GT(machines, machinesAfterConnect);
}

class FtmsBluetoothStateTest : public testing::Test {
protected:
    FakeBleCentral central;
    test_support::VirtualSingleShots time;
    FtmsBluetoothState scan{central, time.singleShot()};
};

TEST_F(FtmsBluetoothStateTest, EachListReplacesTheLastUntilThePlatformStops)
{
    scan.startScanning();
    EXPECT_TRUE(scan.isScanning());
    test_support::drainEventChains();
    central.find({{"AA:01", "Bike A"}, {"BB:02", ""}});
    EXPECT_EQ(scan.scanResults(), (std::vector<FtmsScanResult>{{"AA:01", "Bike A"}, {"BB:02", ""}}));
    central.find({{"BB:02", ""}});
    EXPECT_EQ(scan.scanResults(), (std::vector<FtmsScanResult>{{"BB:02", ""}}));
    time.advance(60s);
    EXPECT_TRUE(scan.isScanning()) << "no time-out of its own";
    central.stopByItself();
    EXPECT_FALSE(scan.isScanning());
    EXPECT_EQ(scan.scanResults().size(), 1u);
}

TEST_F(FtmsBluetoothStateTest, AStartClearsTheLastScanAndAStopEndsTheSubscriptions)
{
    movara::test::EnglishRecordTexts texts;
    central.supported = false;
    scan.startScanning();
    test_support::drainEventChains();
    EXPECT_EQ(scan.errorMessage(), "Bluetooth not supported on this device");
    EXPECT_FALSE(scan.isScanning());

    central.supported = true;
    scan.startScanning();
    EXPECT_FALSE(scan.errorMessage()) << "cleared at once";
    test_support::drainEventChains();
    central.find({{"AA:01", "Bike A"}});
    scan.stopScanning();
    EXPECT_FALSE(scan.isScanning());
    EXPECT_EQ(central.callsOf("stopScan").size(), 1u);
    central.find({{"CC:03", "Late"}});
    EXPECT_EQ(scan.scanResults(), (std::vector<FtmsScanResult>{{"AA:01", "Bike A"}}));
}

TEST_F(FtmsBluetoothStateTest, AStopWhileTheAdapterIsReadiedStartsNoScanLater)
{
    central.state = BluetoothAdapterState::unknown;
    scan.startScanning();
    test_support::drainEventChains();
    scan.stopScanning();
    emit central.adapterStateChanged(BluetoothAdapterState::on);
    test_support::drainEventChains();
    EXPECT_TRUE(central.callsOf("startScan").empty());
    EXPECT_FALSE(scan.isScanning());
}

TEST_F(FtmsBluetoothStateTest, AnAdapterThatStaysUnknownEndsTheScanAfterFiveSeconds)
{
    central.state = BluetoothAdapterState::unknown;
    scan.startScanning();
    test_support::drainEventChains();
    time.advance(4999ms);
    test_support::drainEventChains();
    EXPECT_TRUE(scan.isScanning());
    time.advance(1ms);
    test_support::drainEventChains();
    EXPECT_FALSE(scan.isScanning());
    EXPECT_EQ(scan.errorMessage(), "Bluetooth state could not be determined");
}

} // namespace
