// The host's Bluetooth service against its simulated bike, over the real channel, with the App's own
// client and holders on the other side.
#include "blocs/ftms-connection.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/bluetooth/bluetooth.service.h"
#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "sdk/bluetooth.client.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace movara;
using movara::test_support::waitUntil;

namespace {

class SimulatedBikeOverTheChannel : public testing::Test {
protected:
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    std::shared_ptr<host::BluetoothService> service = host::BluetoothService::create(
        hub.hostMessenger(), std::make_unique<host::SimulatedFitnessMachine>(host::SimulatedFitnessMachine::Kind::bike));
    BluetoothClient central{appMessenger};
    FtmsConnectionState holder{central, ftmsQtSingleShot(), [] { return DateTime{}; }};
};

TEST_F(SimulatedBikeOverTheChannel, IsFoundConnectedReadAndFollowsItsResistance)
{
    FtmsBluetoothState &scan = holder.scan();
    scan.startScanning();
    ASSERT_TRUE(waitUntil([&] { return !scan.scanResults().empty(); }));
    EXPECT_EQ(scan.scanResults().front(), (FtmsScanResult{host::SimulatedFitnessMachine::kRemoteId, "Movara Sim Bike"}));
    EXPECT_TRUE(scan.isScanning());

    auto connected = holder.connectDevice(scan.scanResults().front());
    ASSERT_TRUE(test_support::waitFor(connected));
    connected.waitForFinished();
    EXPECT_EQ(holder.deviceName(), "Movara Sim Bike");
    EXPECT_EQ(holder.machineType(), "Indoor Bike");
    const FtmsDeviceCapabilities caps = *holder.capabilities();
    EXPECT_TRUE(caps.providesPower && caps.providesCadence && caps.providesHeartRate && caps.providesDistance);
    EXPECT_TRUE(caps.supportsResistanceTarget && caps.supportsPowerTarget);
    EXPECT_FALSE(caps.supportsSpeedTarget);
    ASSERT_TRUE(waitUntil([&] { return holder.service()->hasControl(); })) << "the machine grants control";

    // One sample a second.
    std::vector<FtmsWorkoutDataPoint> samples;
    std::vector<int64_t> arrivals;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&holder.machine(), &IMachineConnection::sampled, [&](const FtmsWorkoutDataPoint &sample) {
        samples.push_back(sample);
        arrivals.push_back(clock.elapsed());
    });
    ASSERT_TRUE(waitUntil([&] { return samples.size() >= 2; }, 4000));
    EXPECT_NEAR(double(arrivals[1] - arrivals[0]), 1000.0, 300.0);
    EXPECT_EQ(samples.back().resistanceLevel, 5);
    EXPECT_GT(samples.back().cadence.value_or(0), 0);

    auto commanded = holder.service()->setResistanceLevel(9);
    ASSERT_TRUE(test_support::waitFor(commanded));
    commanded.waitForFinished();
    const std::size_t before = samples.size();
    ASSERT_TRUE(waitUntil([&] { return samples.size() > before; }, 3000));
    EXPECT_EQ(samples.back().resistanceLevel, 9);
    EXPECT_EQ(samples.back().power, 60 + 9 * 12);

    auto power = holder.service()->setTargetPower(210);
    ASSERT_TRUE(test_support::waitFor(power));
    const std::size_t afterResistance = samples.size();
    ASSERT_TRUE(waitUntil([&] { return samples.size() > afterResistance; }, 3000));
    EXPECT_EQ(samples.back().power, 210);

    auto letGo = holder.disconnect();
    ASSERT_TRUE(test_support::waitFor(letGo));
    EXPECT_FALSE(holder.isConnected());
    scan.stopScanning();
    EXPECT_TRUE(waitUntil([&] { return !central.isScanning(); }));
}

TEST(SystemBluetoothWithoutAnAdapter, ReportsTheAppsNotSupportedText)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    auto service = host::BluetoothService::create(hub.hostMessenger(), host::BluetoothService::sourceFor("system"));
    BluetoothClient central{appMessenger};
    FtmsBluetoothState scan(central, ftmsQtSingleShot());
    scan.startScanning();
    ASSERT_TRUE(waitUntil([&] { return !scan.isScanning(); }));
    EXPECT_EQ(scan.errorMessage(), "Bluetooth not supported on this device");
}

TEST(BluetoothServiceSetting, PicksTheSource)
{
    EXPECT_TRUE(host::BluetoothService::sourceFor("simulated-rower")->isSupported());
    EXPECT_TRUE(host::BluetoothService::sourceFor("simulated-treadmill")->isSupported());
    EXPECT_FALSE(host::BluetoothService::sourceFor("system")->isSupported());
    EXPECT_FALSE(host::BluetoothService::sourceFor("simulated-unicycle")->isSupported());
}

TEST(SimulatedMachineControlPoint, AnswersEveryWriteWithItsOpCode)
{
    host::SimulatedFitnessMachine rower(host::SimulatedFitnessMachine::Kind::rower);
    std::vector<backend::Json> events;
    rower.setEventListener([&events](const backend::Json &event) { events.push_back(event); });
    const std::string id = host::SimulatedFitnessMachine::kRemoteId;
    const std::string controlPoint = "00002ad9-0000-1000-8000-00805f9b34fb";
    EXPECT_THROW(rower.write(id, controlPoint, {0x00}), std::exception) << "not connected yet";
    rower.connect(id);
    rower.setNotify(id, controlPoint, true);
    rower.write(id, controlPoint, {0x04, 0x46, 0x00});
    rower.write(id, controlPoint, {0x11});
    EXPECT_THROW(rower.write(id, controlPoint, {}), std::exception);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]["value"], backend::Json::array({0x80, 0x04, 0x01}));
    EXPECT_EQ(events[2]["value"], backend::Json::array({0x80, 0x11, 0x02})) << "an op code it does not know";
    EXPECT_EQ(rower.resistanceLevel(), 7);
    // Rower Data: flags, stroke rate in halves, stroke count.
    EXPECT_EQ(rower.sample().size(), 5u);
}

} // namespace
