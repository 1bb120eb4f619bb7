#include "components/pages/follow-along-video-player-page/metric-pill-overlay.view-model.h"
#include "components/pages/follow-along-video-player-page/metric-pill.rules.h"

#include "blocs/machine-connection.interface.h"

#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>


namespace movara::followalong::pilltest {

using namespace movara::test_support;

namespace {

FtmsWorkoutDataPoint sample(int64_t power, int64_t cadence, int64_t heartRate)
{
    FtmsWorkoutDataPoint made;
    made.power = power;
    made.cadence = cadence;
    made.heartRate = heartRate;
    return made;
}

std::vector<std::string> values(const std::vector<MetricSpec> &metrics)
{
    std::vector<std::string> texts;
    for (const MetricSpec &metric : metrics)
        texts.push_back(metric.value + " " + metric.unit);
    return texts;
}

/// A holder whose machine, type, name and latest sample the test sets.
class SettableConnection final : public IFtmsConnectionState {
public:
    class Scan final : public IFtmsBluetoothState {
    public:
        bool isScanning() const override { return false; }
        std::vector<FtmsScanResult> scanResults() const override { return {}; }
        std::optional<std::string> errorMessage() const override { return std::nullopt; }
        std::optional<FtmsScanResult> selectedDevice() const override { return std::nullopt; }
        void startScanning() override {}
        void stopScanning() override {}
    } scan;
    bool connected = false;
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<FtmsWorkoutDataPoint> last;
    int disconnects = 0;
    bool failDisconnect = false;

    IFtmsBluetoothState &bluetoothState() override { return scan; }
    bool isConnected() const override { return connected; }
    std::optional<std::string> deviceName() const override { return connected ? name : std::nullopt; }
    std::optional<std::string> machineType() const override { return type; }
    std::optional<FtmsDeviceCapabilities> capabilities() const override { return std::nullopt; }
    std::optional<FtmsWorkoutDataPoint> lastDataPoint() const override { return last; }
    QFuture<void> connectDevice(const FtmsScanResult &) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> disconnect() override
    {
        ++disconnects;
        // The holder drops the machine service, failing or not.
        connected = false;
        type.reset();
        last.reset();
        emit changed();
        if (failDisconnect)
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("radio")));
        return QtFuture::makeReadyFuture();
    }
    IMachineConnection &machine() override { return m_none; }

private:
    NoMachineConnection m_none;
};

} // namespace

TEST(MetricPillRules, TheMachineTypeChoosesThePillsReadings)
{
    FtmsWorkoutDataPoint treadmill;
    treadmill.speed = 10.25;
    treadmill.totalDistance = 1530;
    treadmill.heartRate = 120;
    struct Case { std::optional<std::string> type; FtmsWorkoutDataPoint point; std::vector<std::string> shown; };
    const std::vector<Case> cases{
        {"Indoor Bike", sample(180, 85, 0), {"180 W", "85 RPM", "0 BPM"}},
        {"Rower", sample(90, 24, 130), {"90 W", "24 RPM", "130 BPM"}},
        {"Cross Trainer", FtmsWorkoutDataPoint{}, {"0 W", "0 RPM", "0 BPM"}},
        {"Treadmill", treadmill, {"10.3 km/h", "1.53 km", "120 BPM"}},
        {"Step Climber", sample(1, 2, 99), {"99 BPM"}},
        {"Fitness Machine", sample(1, 2, 99), {"99 BPM"}},
        {"indoor bike", sample(1, 2, 99), {"99 BPM"}},
        {std::nullopt, sample(1, 2, 99), {"99 BPM"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(values(selectMetrics(c.type, c.point)), c.shown) << c.type.value_or("none");
    EXPECT_TRUE(selectMetrics("Indoor Bike", std::nullopt).empty());
}

TEST(MetricPillRules, TheSheetShowsAllSixReadingsWhateverTheMachineSends)
{
    const std::vector<MetricSpec> all = allAvailableMetrics(sample(180, 85, 0));
    std::vector<std::string> labels;
    for (const MetricSpec &metric : all)
        labels.push_back(metric.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Power", "Cadence", "Speed", "Distance", "Heart Rate", "Energy"}));
    EXPECT_EQ(values(all), (std::vector<std::string>{"180 W", "85 RPM", "0.0 km/h", "0.00 km", "0 BPM", "0 kcal"}));
    EXPECT_EQ(all[5].kind, MetricColor::energy);
    EXPECT_TRUE(allAvailableMetrics(std::nullopt).empty());
    EXPECT_EQ(fixedDecimals(0.125, 2), "0.13");
    EXPECT_EQ(fixedDecimals(-2.25, 1), "-2.3");
}

TEST(MetricPillOverlayModelTest, ThreeFacesFollowTheConnection)
{
    SettableConnection connection;
    MetricPillOverlayModel model(connection);
    QSignalSpy changes(&model, &MetricPillOverlayModel::changed);
    EXPECT_EQ(model.face(), MetricPillOverlayModel::Connect);
    EXPECT_TRUE(model.pillMetrics().isEmpty());

    connection.connected = true;
    connection.type = "Indoor Bike";
    emit connection.changed();
    EXPECT_EQ(model.face(), MetricPillOverlayModel::Connecting);

    connection.last = sample(180, 85, 0);
    emit connection.changed();
    EXPECT_EQ(model.face(), MetricPillOverlayModel::Metrics);
    EXPECT_EQ(model.pillMetrics().size(), 3);
    EXPECT_EQ(model.pillMetrics()[0].toMap().value("value").toString(), "180");
    EXPECT_EQ(changes.count(), 2);

    // The machine drops the connection itself: the pill offers to connect again, while the sheet keeps the
    // last readings under "Live metrics".
    connection.connected = false;
    emit connection.changed();
    EXPECT_EQ(model.face(), MetricPillOverlayModel::Connect);
    EXPECT_EQ(model.sheetTitle(), "Live metrics");
    EXPECT_EQ(model.sheetMetrics().size(), 6);
    TextsIn german(AppLocale::de);
    EXPECT_EQ(model.sheetTitle(), "Live-Werte");
}

TEST(MetricPillOverlayModelTest, TheSheetTitleIsTheDeviceNameEvenWhenEmpty)
{
    SettableConnection connection;
    connection.connected = true;
    connection.type = "Indoor Bike";
    MetricPillOverlayModel model(connection);
    struct Case { std::optional<std::string> name; const char *title; };
    for (const Case &c : {Case{"Movara Sim Bike", "Movara Sim Bike"}, Case{"", ""}}) {
        connection.name = c.name;
        EXPECT_EQ(model.sheetTitle(), c.title);
    }
    EXPECT_EQ(model.machineType(), "Indoor Bike");
}

TEST(MetricPillOverlayModelTest, DisconnectClosesTheSheetAlsoWhenItFails)
{
    for (bool fails : {false, true}) {
        SettableConnection connection;
        connection.connected = true;
        connection.name = "Bike";
        connection.type = "Indoor Bike";
        connection.last = sample(100, 80, 90);
        connection.failDisconnect = fails;
        MetricPillOverlayModel model(connection);
        QSignalSpy closes(&model, &MetricPillOverlayModel::sheetCloseRequested);
        model.disconnect();
        // What the sheet shows at once: another view's disconnect looks the same.
        EXPECT_EQ(model.sheetTitle(), "Live metrics");
        EXPECT_TRUE(model.sheetMetrics().isEmpty());
        drainEvents();
        EXPECT_EQ(closes.count(), 1) << fails;
        EXPECT_EQ(model.face(), MetricPillOverlayModel::Connect);
        EXPECT_FALSE(model.disconnecting());
    }
}

} // namespace movara::followalong::pilltest
