#include "blocs/ftms-device.service.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-ble-central.h"
#include "support/log-capture.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace movara;
using namespace std::chrono_literals;
using movara::test::FakeBleCentral;

namespace {

const std::string kServiceFeature(ftms::kFeatureUuid);
const std::string kServiceControlPoint(ftms::kControlPointUuid);
const std::string kServiceBikeData(ftms::kIndoorBikeDataUuid);
const std::string kServiceRowerData(ftms::kRowerDataUuid);
const BleDevice kServiceBike{"AA:01", "Trainer"};

template <typename T> bool serviceFailedWith(QFuture<T> future, const std::string &message)
{
    if (!future.isFinished())
        return false;
    try {
        future.waitForFinished();
    } catch (const std::exception &e) {
        return e.what() == message;
    }
    return false;
}

class FtmsDeviceServiceTest : public testing::Test {
protected:
    FakeBleCentral central;
    test_support::VirtualSingleShots time;
    std::unique_ptr<FtmsDeviceService> service = std::make_unique<FtmsDeviceService>(
        central, time.singleShot(), [] { return DateTime::localFromMs(1'700'000'000'000); });

    /// A bike with every characteristic, connected and granted control.
    void connectBike(const std::vector<std::string> &characteristics = {kServiceFeature, kServiceBikeData, kServiceControlPoint})
    {
        central.offer(characteristics);
        central.readable[kServiceFeature] = {0x06, 0x44, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00};
        auto connected = service->connectToDevice(kServiceBike);
        test_support::drainEventChains();
        ASSERT_TRUE(connected.isFinished());
        connected.waitForFinished();
    }
    void grantControl() { central.notifyValue(kServiceBike.remoteId, kServiceControlPoint, {0x80, 0x00, 0x01}); }
};

struct ScanFailure {
    const char *name;
    std::function<void(FakeBleCentral &)> arrange;
    std::chrono::milliseconds wait;
    const char *message;
};

class FtmsScanFailure : public testing::TestWithParam<ScanFailure> {};

TEST_P(FtmsScanFailure, EndsTheScanWithItsText)
{
    movara::test::EnglishRecordTexts texts;
    FakeBleCentral central;
    test_support::VirtualSingleShots time;
    FtmsDeviceService service(central, time.singleShot(), [] { return DateTime{}; });
    GetParam().arrange(central);
    auto scan = service.scanForDevices();
    test_support::drainEventChains();
    time.advance(GetParam().wait);
    test_support::drainEventChains();
    EXPECT_TRUE(scan.isFinished());
    EXPECT_FALSE(service.isScanning());
    EXPECT_EQ(service.errorMessage().value_or("none"), GetParam().message);
    EXPECT_TRUE(central.callsOf("startScan").empty());
}

INSTANTIATE_TEST_SUITE_P(
    , FtmsScanFailure,
    testing::Values(
        ScanFailure{"Unsupported", [](FakeBleCentral &c) { c.supported = false; }, 0ms,
                    "Bluetooth not supported on this device"},
        ScanFailure{"StateNeverKnown", [](FakeBleCentral &c) { c.state = BluetoothAdapterState::unknown; }, 5000ms,
                    "Bluetooth state could not be determined"},
        ScanFailure{"CannotSwitchOn",
                    [](FakeBleCentral &c) {
                        c.state = BluetoothAdapterState::off;
                        c.turnOnFailure = "denied";
                    },
                    0ms, "Please enable Bluetooth in Settings"},
        ScanFailure{"StateUnreadable", [](FakeBleCentral &c) { c.adapterStateFailure = "bus gone"; }, 0ms,
                    "Bluetooth initialization error: bus gone"}),
    [](const testing::TestParamInfo<ScanFailure> &info) { return std::string(info.param.name); });

TEST_F(FtmsDeviceServiceTest, AnUnknownAdapterIsWaitedForFiveSeconds)
{
    central.state = BluetoothAdapterState::unknown;
    service->scanForDevices();
    test_support::drainEventChains();
    time.advance(4999ms);
    test_support::drainEventChains();
    EXPECT_TRUE(service->isScanning());
    EXPECT_FALSE(service->errorMessage());
    // The adapter reports itself off, is switched on, and the scan starts.
    central.state = BluetoothAdapterState::off;
    emit central.adapterStateChanged(BluetoothAdapterState::off);
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("turnOn").size(), 1u);
    EXPECT_EQ(central.callsOf("startScan"), std::vector<std::string>{"startScan 00001826-0000-1000-8000-00805f9b34fb"});
    time.advance(1ms);
    EXPECT_FALSE(service->errorMessage()) << "the time-out of a settled wait does nothing";
}

TEST_F(FtmsDeviceServiceTest, ConnectsOnceToTheFirstMachineAndEndsTheScanAfterTenSeconds)
{
    central.offer({kServiceFeature, kServiceBikeData});
    central.readable[kServiceFeature] = {};
    test_support::LogCapture logs;
    auto scan = service->scanForDevices();
    test_support::drainEventChains();
    central.find({{"AA:01", "Bike One"}, {"AA:02", "Bike Two"}});
    central.find({{"AA:02", "Bike Two"}});
    test_support::drainEventChains();
    central.find({{"AA:03", "Bike Three"}});
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("connect"), std::vector<std::string>{"connect AA:01"});
    EXPECT_TRUE(logs.has("Multiple FTMS devices found"));
    EXPECT_EQ(service->device()->remoteId, "AA:01");
    EXPECT_FALSE(service->isScanning()) << "connecting ends the scanning flag";

    EXPECT_TRUE(central.callsOf("stopScan").empty());
    time.advance(10s);
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("stopScan").size(), 1u);
    EXPECT_TRUE(scan.isFinished());
}

TEST_F(FtmsDeviceServiceTest, TheMachineKindComesFromItsDataCharacteristicAndTheFlagsFromItsFeature)
{
    central.offer({kServiceFeature, kServiceRowerData, kServiceControlPoint});
    central.readable[kServiceFeature] = {0x02, 0x40, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};
    auto connected = service->connectToDevice({"R1", "Bike-named rower"});
    test_support::drainEventChains();
    ASSERT_TRUE(connected.isFinished());
    EXPECT_EQ(service->deviceType(), "Rower");
    ASSERT_TRUE(service->capabilities());
    EXPECT_TRUE(service->capabilities()->providesCadence);
    EXPECT_TRUE(service->capabilities()->providesPower);
    EXPECT_TRUE(service->capabilities()->supportsResistanceTarget);
    EXPECT_FALSE(service->capabilities()->providesHeartRate);
    // Rower Data is not read: no data subscription.
    EXPECT_EQ(central.callsOf("notify"), std::vector<std::string>{"notify " + kServiceControlPoint});
    EXPECT_EQ(central.callsOf("write"), std::vector<std::string>{"write 00"}) << "control is asked for at once";
}

TEST_F(FtmsDeviceServiceTest, WithoutAUsableFeatureTheNameDecides)
{
    test_support::LogCapture logs;
    central.offer({kServiceFeature, kServiceBikeData});
    // The read fails: logged, and the name rule applies.
    auto connected = service->connectToDevice({"T1", "RUNNER 9"});
    test_support::drainEventChains();
    EXPECT_TRUE(connected.isFinished());
    EXPECT_TRUE(logs.has("Error reading Fitness Machine Feature: read refused"));
    EXPECT_EQ(service->deviceType(), "Treadmill");
    FtmsDeviceCapabilities named;
    named.deviceType = "Treadmill";
    EXPECT_EQ(service->capabilities(), named);
}

TEST_F(FtmsDeviceServiceTest, AMachineWithoutTheServiceFailsTheConnection)
{
    central.offer({kServiceFeature}, "0000180d-0000-1000-8000-00805f9b34fb");
    auto connected = service->connectToDevice(kServiceBike);
    test_support::drainEventChains();
    EXPECT_TRUE(serviceFailedWith(connected, "FTMS service not found"));

    central.connectFailure = "timed out";
    auto again = service->connectToDevice(kServiceBike);
    test_support::drainEventChains();
    EXPECT_TRUE(serviceFailedWith(again, "timed out"));
}

TEST_F(FtmsDeviceServiceTest, AFailedDataSubscriptionIsShownAndTheMachineStaysConnected)
{
    central.notifyFailure = "gatt 0x0e";
    connectBike({kServiceFeature, kServiceBikeData});
    EXPECT_EQ(service->errorMessage(), "Data receive error: gatt 0x0e");
    EXPECT_TRUE(service->device());
}

TEST_F(FtmsDeviceServiceTest, SamplesAreStampedPublishedAndKept)
{
    connectBike();
    std::vector<FtmsWorkoutDataPoint> heard;
    QObject::connect(service.get(), &FtmsDeviceService::dataPoint,
                     [&heard](const FtmsWorkoutDataPoint &p) { heard.push_back(p); });
    central.notifyValue(kServiceBike.remoteId, kServiceBikeData, {0x44, 0x00, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00});
    central.notifyValue(kServiceBike.remoteId, kServiceBikeData, {0x44}); // too short: ignored
    central.notifyValue("OTHER", kServiceBikeData, {0x44, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].power, 150);
    EXPECT_EQ(heard[0].timestamp, DateTime::localFromMs(1'700'000'000'000));
    EXPECT_EQ(service->lastDataPoint(), heard[0]);
}

struct CommandCase {
    const char *name;
    std::function<QFuture<void>(FtmsDeviceService &)> send;
    const char *bytes;
    std::function<bool(const FtmsDeviceService &)> recorded;
};

class FtmsCommand : public FtmsDeviceServiceTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(FtmsCommand, WithControlItIsWrittenAtOnceAndRecorded)
{
    connectBike();
    grantControl();
    ASSERT_TRUE(service->hasControl());
    central.calls.clear();
    auto sent = GetParam().send(*service);
    test_support::drainEventChains();
    ASSERT_TRUE(sent.isFinished());
    EXPECT_EQ(central.callsOf("write"), std::vector<std::string>{std::string("write ") + GetParam().bytes});
    EXPECT_TRUE(GetParam().recorded(*service));
}

TEST_P(FtmsCommand, WithoutControlItIsAskedForFirstAndTheCommandFollows200msLater)
{
    connectBike();
    central.calls.clear();
    auto sent = GetParam().send(*service);
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("write"), std::vector<std::string>{"write 00"});
    time.advance(199ms);
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("write").size(), 1u);
    time.advance(1ms);
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("write"),
              (std::vector<std::string>{"write 00", std::string("write ") + GetParam().bytes}));
    EXPECT_TRUE(sent.isFinished());
}

TEST_P(FtmsCommand, WithoutAControlPointItFailsAndRecordsNothing)
{
    connectBike({kServiceFeature, kServiceBikeData});
    const int resistance = service->targetResistanceLevel();
    const int power = service->targetPower();
    auto sent = GetParam().send(*service);
    test_support::drainEventChains();
    EXPECT_TRUE(serviceFailedWith(sent, "Control Point characteristic not available"));
    EXPECT_TRUE(central.callsOf("write").empty());
    EXPECT_EQ(service->targetResistanceLevel(), resistance);
    EXPECT_EQ(service->targetPower(), power);
}

TEST_P(FtmsCommand, AFailedWriteReachesTheCallerAndRecordsNothing)
{
    connectBike();
    grantControl();
    central.writeFailure = "write rejected";
    const FtmsDeviceService &before = *service;
    const int resistance = before.targetResistanceLevel();
    const double speed = before.targetSpeed();
    auto sent = GetParam().send(*service);
    test_support::drainEventChains();
    EXPECT_TRUE(serviceFailedWith(sent, "write rejected"));
    EXPECT_EQ(service->targetResistanceLevel(), resistance);
    EXPECT_EQ(service->targetSpeed(), speed);
}

INSTANTIATE_TEST_SUITE_P(
    , FtmsCommand,
    testing::Values(
        CommandCase{"Incline", [](FtmsDeviceService &s) { return s.setTargetIncline(-1.5); }, "03 F1 FF",
                    [](const FtmsDeviceService &s) { return s.targetIncline() == -1.5; }},
        CommandCase{"Resistance", [](FtmsDeviceService &s) { return s.setResistanceLevel(7); }, "04 46 00",
                    [](const FtmsDeviceService &s) { return s.targetResistanceLevel() == 7; }},
        CommandCase{"Speed", [](FtmsDeviceService &s) { return s.setTargetSpeed(8.5); }, "02 52 03",
                    [](const FtmsDeviceService &s) { return s.targetSpeed() == 8.5; }},
        CommandCase{"Power", [](FtmsDeviceService &s) { return s.setTargetPower(200); }, "05 C8 00",
                    [](const FtmsDeviceService &s) { return s.targetPower() == 200; }},
        CommandCase{"Start", [](FtmsDeviceService &s) { return s.startFtmsDeviceWorkout(); }, "07",
                    [](const FtmsDeviceService &s) { return s.targetPower() == 1; }},
        CommandCase{"Stop", [](FtmsDeviceService &s) { return s.stopFtmsDeviceWorkout(); }, "08 01",
                    [](const FtmsDeviceService &s) { return s.targetResistanceLevel() == 0; }},
        CommandCase{"Pause", [](FtmsDeviceService &s) { return s.pauseFtmsDeviceWorkout(); }, "08 02",
                    [](const FtmsDeviceService &s) { return s.targetSpeed() == 0; }}),
    [](const testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

TEST_F(FtmsDeviceServiceTest, OnlyTheRequestControlSuccessGrantsControl)
{
    connectBike();
    central.notifyValue(kServiceBike.remoteId, kServiceControlPoint, {0x80, 0x04, 0x03});
    central.notifyValue(kServiceBike.remoteId, kServiceControlPoint, {0x80, 0x00});
    EXPECT_FALSE(service->hasControl());
    test_support::LogCapture logs;
    grantControl();
    EXPECT_TRUE(service->hasControl());
    EXPECT_TRUE(logs.has("Successfully gained control of fitness machine"));
}

TEST_F(FtmsDeviceServiceTest, ADisconnectionResetsEverythingButTheLastSample)
{
    connectBike();
    grantControl();
    service->setResistanceLevel(4);
    service->setTargetPower(180);
    test_support::drainEventChains();
    central.notifyValue(kServiceBike.remoteId, kServiceBikeData, {0x44, 0x00, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00});
    ASSERT_EQ(service->targetPower(), 180);

    central.drop(kServiceBike.remoteId);
    EXPECT_FALSE(service->device());
    EXPECT_FALSE(service->deviceType());
    EXPECT_FALSE(service->capabilities());
    EXPECT_FALSE(service->hasControlPoint());
    EXPECT_FALSE(service->hasControl());
    EXPECT_EQ(service->targetResistanceLevel(), 0);
    EXPECT_EQ(service->targetPower(), 0);
    EXPECT_EQ(service->targetSpeed(), 0);
    EXPECT_EQ(service->targetIncline(), 0);
    EXPECT_EQ(service->errorMessage(), "Device disconnected");
    ASSERT_TRUE(service->lastDataPoint());
    EXPECT_EQ(service->lastDataPoint()->power, 150);

    // The subscriptions are gone: later notifications change nothing.
    central.notifyValue(kServiceBike.remoteId, kServiceBikeData, {0x41, 0x00, 0x10, 0x00});
    EXPECT_EQ(service->lastDataPoint()->power, 150);
}

TEST_F(FtmsDeviceServiceTest, DisposeLetsTheMachineGoOnce)
{
    connectBike();
    service->disconnect();
    service->dispose();
    test_support::drainEventChains();
    EXPECT_EQ(central.callsOf("disconnect"), std::vector<std::string>{"disconnect AA:01"});
    central.notifyValue(kServiceBike.remoteId, kServiceBikeData, {0x44, 0x00, 0xC4, 0x09, 0xB4, 0x00, 0x96, 0x00});
    EXPECT_FALSE(service->lastDataPoint());
}

} // namespace
