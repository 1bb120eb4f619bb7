// The host's Bluetooth service against its simulated bike, over the real channel, with the App's own
// client and holders on the other side.
#include "blocs/ble.state.h"
#include "blocs/ftms-connection.state.h"
#include "blocs/tavik.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/bluetooth/bluetooth.service.h"
#include "host/services/bluetooth/simulated-distance-sensor.h"
#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "sdk/bluetooth.client.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace movara;
using movara::test_support::waitUntil;

namespace {

const std::string kFiveRepsTrace = std::string(MOVARA_SOURCE_DIR) + "/tools/tavik-traces/five-reps-60kg.json";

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
    movara::test::EnglishRecordTexts texts;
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
    // A distance trace gives the simulated sensor; one that cannot be read leaves the system's central.
    EXPECT_TRUE(host::BluetoothService::sourceFor("system", kFiveRepsTrace)->isSupported());
    EXPECT_FALSE(host::BluetoothService::sourceFor("system", kFiveRepsTrace + ".missing")->isSupported());
}

std::string writtenTrace(const std::string &text)
{
    const std::string path = testing::TempDir() + "trace.json";
    std::FILE *file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

TEST(DistanceTraceFile, RefusesWhatTheSensorCouldNotSend)
{
    for (const char *text : {R"({"distances": []})", R"({"distances": [100, 65536]})", R"({"distances": [-1]})",
                             R"({"distances": [100.5]})", R"({"intervalMs": 0, "distances": [100]})", "[100]", "{"})
        EXPECT_THROW(host::DistanceTrace::fromFile(writtenTrace(text)), std::runtime_error) << text;
    const host::DistanceTrace trace = host::DistanceTrace::fromFile(writtenTrace(R"({"intervalMs": 50, "distances": [250, 300]})"));
    EXPECT_EQ(trace.intervalMs, 50);
    EXPECT_EQ(trace.distances, (std::vector<int>{250, 300}));
}

TEST(SimulatedDistanceSensorOverTheChannel, IsFoundConnectedAndMeasures)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    auto service = host::BluetoothService::create(
        hub.hostMessenger(),
        std::make_unique<host::SimulatedDistanceSensor>(host::DistanceTrace::fromFile(kFiveRepsTrace)));
    BluetoothClient central{appMessenger};
    TavikState tavik{TavikState::Services{.nowMs = [] { return int64_t(0); }}};
    BleState ble{BleState::Services{.central = &central, .singleShot = ftmsQtSingleShot(), .tavik = &tavik}};
    QFuture<void> connecting = ble.autoConnectToMovaraTavik();
    ASSERT_TRUE(test_support::waitFor(connecting));
    ASSERT_TRUE(ble.isConnected());
    EXPECT_EQ(ble.device()->platformName, "Movara Tavik");
    // The start command is written once the link is up; its answer comes over the channel after the connect.
    EXPECT_TRUE(waitUntil([&] { return ble.frequency() == 10; }));
    // The trace's first distances, notified every 100 ms once the start command was written.
    ASSERT_TRUE(waitUntil([&] { return ble.lastRawDistance() >= 249; }));
    ASSERT_TRUE(test_support::waitFor(ble.stopMeasurements()));
    EXPECT_EQ(ble.frequency(), 0);
    ASSERT_TRUE(test_support::waitFor(ble.disconnect()));
    EXPECT_FALSE(ble.isConnected());
}

// A trace may drop the link on its way, as a sensor out of range does: once, after the count it names, and
// a new connection goes on with the distance after the last one notified.
TEST(SimulatedDistanceSensorDrop, DropsOnceAndGoesOnAfterTheReconnect)
{
    EXPECT_THROW(host::DistanceTrace::fromFile(writtenTrace(R"({"distances": [1], "dropAfter": 0})")), std::runtime_error);
    EXPECT_THROW(host::DistanceTrace::fromFile(writtenTrace(R"({"distances": [1], "dropAfter": "3"})")), std::runtime_error);
    host::DistanceTrace trace = host::DistanceTrace::fromFile(writtenTrace(R"({"distances": [250, 260, 270, 280], "dropAfter": 3})"));
    ASSERT_EQ(trace.dropAfter, std::optional<size_t>(3));
    trace.intervalMs = 24 * 60 * 60 * 1000;
    host::SimulatedDistanceSensor sensor(trace);
    std::vector<int> notified;
    std::vector<std::string> connection;
    sensor.setEventListener([&](const backend::Json &event) {
        if (event["event"] == "value" && event["characteristic"] == "beb5483e-36e1-4688-b7f5-ea07361b26a8")
            notified.push_back(event["value"][0].get<int>() + 256 * event["value"][1].get<int>());
        if (event["event"] == "connection")
            connection.push_back(event["state"].get<std::string>());
    });
    const auto measure = [&sensor] {
        sensor.connect(host::SimulatedDistanceSensor::kRemoteId);
        sensor.setNotify(host::SimulatedDistanceSensor::kRemoteId, "beb5483e-36e1-4688-b7f5-ea07361b26a8", true);
        sensor.write(host::SimulatedDistanceSensor::kRemoteId, "beb5483e-36e1-4688-b7f5-ea07361b26aa", {0x06});
    };
    measure();
    for (int i = 0; i < 5; ++i)
        sensor.sendSample();
    EXPECT_EQ(notified, (std::vector<int>{250, 260, 270}));
    EXPECT_EQ(connection, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_FALSE(sensor.isMeasuring());
    measure();
    for (int i = 0; i < 3; ++i)
        sensor.sendSample();
    EXPECT_EQ(notified, (std::vector<int>{250, 260, 270, 280, 250, 260})) << "the link holds after its one drop";
    EXPECT_EQ(connection.back(), "connected");
}

// Between two passes of its trace the stack rests where the pass ended, as an athlete rests between sets: a
// stack that lifted itself again at once would start the next set a few seconds into every rest.
TEST(SimulatedDistanceSensorRest, RestsAtTheLastDistanceBeforeThePassIsPlayedAgain)
{
    EXPECT_THROW(host::DistanceTrace::fromFile(writtenTrace(R"({"distances": [1], "restBetweenMs": -1})")), std::runtime_error);
    EXPECT_EQ(host::DistanceTrace::fromFile(writtenTrace(R"({"distances": [1]})")).restBetweenMs, 120'000)
        << "two minutes, longer than a rest between sets";
    const host::DistanceTrace trace =
        host::DistanceTrace::fromFile(writtenTrace(R"({"intervalMs": 100, "distances": [250, 400, 260], "restBetweenMs": 300})"));
    host::SimulatedDistanceSensor sensor(trace);
    std::vector<int> notified;
    sensor.setEventListener([&](const backend::Json &event) {
        if (event["event"] == "value" && event["characteristic"] == "beb5483e-36e1-4688-b7f5-ea07361b26a8")
            notified.push_back(event["value"][0].get<int>() + 256 * event["value"][1].get<int>());
    });
    sensor.connect(host::SimulatedDistanceSensor::kRemoteId);
    sensor.setNotify(host::SimulatedDistanceSensor::kRemoteId, "beb5483e-36e1-4688-b7f5-ea07361b26a8", true);
    sensor.write(host::SimulatedDistanceSensor::kRemoteId, "beb5483e-36e1-4688-b7f5-ea07361b26aa", {0x06});
    for (int i = 0; i < 8; ++i)
        sensor.sendSample();
    EXPECT_EQ(notified, (std::vector<int>{250, 400, 260, 260, 260, 260, 250, 400}));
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

TEST(SimulatedMachineLink, IsLostAtTheNextSampleAndComesBackOnAConnect)
{
    host::SimulatedFitnessMachine bike(host::SimulatedFitnessMachine::Kind::bike, 60000);
    std::vector<backend::Json> events;
    bike.setEventListener([&events](const backend::Json &event) { events.push_back(event); });
    const std::string id = host::SimulatedFitnessMachine::kRemoteId;
    const std::string data = "00002ad2-0000-1000-8000-00805f9b34fb";
    bike.connect(id);
    bike.setNotify(id, data, true);
    bike.sendSample();
    ASSERT_EQ(events.size(), 2u) << "connected, then one sample";

    host::SimulatedFitnessMachine::loseLinkAtNextSample();
    bike.sendSample();
    ASSERT_EQ(events.size(), 3u) << "no sample once the link is lost";
    EXPECT_EQ(events[2]["state"], "disconnected");
    EXPECT_THROW(bike.read(id, "00002acc-0000-1000-8000-00805f9b34fb"), std::exception) << "no longer connected";
    bike.sendSample();
    EXPECT_EQ(events.size(), 3u) << "silent until connected again";

    // The switch is spent on the first loss: found again, the bike samples on.
    bike.connect(id);
    bike.setNotify(id, data, true);
    bike.sendSample();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4]["characteristic"], data);
}

} // namespace

TEST(BluetoothSourceSwitch, TheAppFindsTheNewDeviceAndHearsTheOldOneGo)
{
    // The scan's error is the App's own text, read from the English texts.
    movara::test::EnglishRecordTexts texts;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    auto service = host::BluetoothService::create(hub.hostMessenger(), host::BluetoothService::sourceFor("system"));
    BluetoothClient central{appMessenger};
    FtmsConnectionState holder{central, ftmsQtSingleShot(), [] { return DateTime{}; }};
    FtmsBluetoothState &scan = holder.scan();

    service->useSource(host::BluetoothService::sourceFor("simulated-bike"));
    scan.startScanning();
    ASSERT_TRUE(waitUntil([&] { return !scan.scanResults().empty(); }));
    auto connected = holder.connectDevice(scan.scanResults().front());
    ASSERT_TRUE(test_support::waitFor(connected));
    ASSERT_TRUE(holder.isConnected());
    scan.stopScanning();

    // Switched to none while connected: the link ends as the machine's own drop does.
    service->useSource(host::BluetoothService::sourceFor("system"));
    ASSERT_TRUE(waitUntil([&] { return !holder.isConnected(); }));
    scan.startScanning();
    ASSERT_TRUE(waitUntil([&] { return !scan.isScanning(); }));
    EXPECT_EQ(scan.errorMessage(), "Bluetooth not supported on this device");

    // The distance sensor is no fitness machine: the machine scan finds nothing, yet Bluetooth is there again.
    service->useSource(host::BluetoothService::sourceFor("system", kFiveRepsTrace));
    auto supported = central.isSupported();
    ASSERT_TRUE(test_support::waitFor(supported));
    EXPECT_TRUE(supported.result());
}
