#include "components/shared/cardio/device-connection.view-model.h"
#include "components/shared/cardio/device-picker-sheet.view-model.h"

#include "support/text-switch.h"
#include "support/event-loop.h"
#include "support/fake-ftms-connection.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A scan whose every field the test sets.
class SetScan final : public IFtmsBluetoothState {
public:
    bool scanning = false;
    std::vector<FtmsScanResult> results;
    std::optional<std::string> error;
    std::optional<FtmsScanResult> selected;
    int starts = 0;
    int stops = 0;
    bool isScanning() const override { return scanning; }
    std::vector<FtmsScanResult> scanResults() const override { return results; }
    std::optional<std::string> errorMessage() const override { return error; }
    std::optional<FtmsScanResult> selectedDevice() const override { return selected; }
    void startScanning() override
    {
        ++starts;
        scanning = true;
        emit changed();
    }
    void stopScanning() override
    {
        ++stops;
        scanning = false;
        emit changed();
    }
};

struct ScanBodyCase {
    const char *name;
    bool scanning;
    int found;
    std::optional<std::string> error;
    DeviceConnectionViewModel::Body body;
    bool canScan;
    bool scanningForMore;
};

class ScanViewBody : public testing::TestWithParam<ScanBodyCase> {};

TEST_P(ScanViewBody, FirstMatchingStateWins)
{
    SetScan scan;
    scan.scanning = GetParam().scanning;
    scan.error = GetParam().error;
    for (int i = 0; i < GetParam().found; ++i)
        scan.results.push_back({"AA:0" + std::to_string(i), "Bike"});
    DeviceConnectionViewModel view(scan);
    EXPECT_EQ(view.body(), GetParam().body);
    EXPECT_EQ(view.canScan(), GetParam().canScan);
    EXPECT_EQ(view.scanningForMore(), GetParam().scanningForMore);
    EXPECT_EQ(view.errorText(), QString::fromStdString(GetParam().error.value_or("")));
}

using B = DeviceConnectionViewModel;
INSTANTIATE_TEST_SUITE_P(
    , ScanViewBody,
    testing::Values(ScanBodyCase{"ErrorOverResults", false, 2, "Bluetooth not supported on this device", B::Error, true, false},
                    ScanBodyCase{"ErrorWhileScanning", true, 1, "Device disconnected", B::Error, false, false},
                    ScanBodyCase{"ScanningNothingYet", true, 0, std::nullopt, B::Scanning, false, false},
                    ScanBodyCase{"ResultsWhileScanning", true, 2, std::nullopt, B::Results, false, true},
                    ScanBodyCase{"ResultsAfterTheScan", false, 2, std::nullopt, B::Results, true, false},
                    ScanBodyCase{"NothingFound", false, 0, std::nullopt, B::NothingFound, true, false},
                    ScanBodyCase{"AnEmptyErrorIsNone", false, 0, "", B::NothingFound, true, false}),
    [](const testing::TestParamInfo<ScanBodyCase> &info) { return std::string(info.param.name); });

TEST(ScanViewTiles, NamesTheUnnamedAndMarksTheChosenByItsIdentifier)
{
    SetScan scan;
    scan.results = {{"AA:01", "KICKR <b>x</b>"}, {"BB:02", ""}};
    // A chosen record with another name, as a later scan list hands out: the identifier decides.
    scan.selected = FtmsScanResult{"BB:02", "renamed"};
    DeviceConnectionViewModel view(scan);
    const QVariantList tiles = view.results();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0].toMap()["name"].toString(), "KICKR <b>x</b>") << "names pass as they came";
    EXPECT_FALSE(tiles[0].toMap()["chosen"].toBool());
    EXPECT_EQ(tiles[1].toMap()["name"].toString(), "Unknown Device");
    EXPECT_EQ(tiles[1].toMap()["deviceId"].toString(), "BB:02");
    EXPECT_TRUE(tiles[1].toMap()["chosen"].toBool());
}

TEST(ScanViewTiles, ATapHandsOnTheDeviceAndScanStartsAScan)
{
    SetScan scan;
    scan.results = {{"AA:01", "Bike"}};
    DeviceConnectionViewModel view(scan);
    std::vector<FtmsScanResult> chosen;
    QObject::connect(&view, &DeviceConnectionViewModel::deviceChosen,
                     [&chosen](const FtmsScanResult &device) { chosen.push_back(device); });
    view.choose("AA:01");
    view.choose("ZZ:99"); // no longer listed: nothing
    EXPECT_EQ(chosen, (std::vector<FtmsScanResult>{{"AA:01", "Bike"}}));
    view.scan();
    EXPECT_EQ(scan.starts, 1);
}

/// A holder whose connection fails with the text given, or succeeds after the test settles it.
class ScriptedConnection final : public IFtmsConnectionState {
public:
    SetScan scan;
    std::optional<std::string> failure;
    int connects = 0;
    IFtmsBluetoothState &bluetoothState() override { return scan; }
    bool isConnected() const override { return false; }
    std::optional<std::string> deviceName() const override { return std::nullopt; }
    std::optional<std::string> machineType() const override { return std::nullopt; }
    std::optional<FtmsDeviceCapabilities> capabilities() const override { return std::nullopt; }
    QFuture<void> connectDevice(const FtmsScanResult &device) override
    {
        ++connects;
        scan.selected = device;
        emit scan.changed();
        if (failure)
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error(*failure)));
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> disconnect() override { return QtFuture::makeReadyFuture(); }
    IMachineConnection &machine() override { return m_none; }

private:
    NoMachineConnection m_none;
};

TEST(DevicePickerSheetModelTest, StartsNoSecondScanAndStopsTheScanWhenItCloses)
{
    ScriptedConnection connection;
    connection.scan.scanning = true; // another view's scan
    DevicePickerSheetModel sheet(connection);
    sheet.opened();
    EXPECT_EQ(connection.scan.starts, 0);
    sheet.closed();
    EXPECT_EQ(connection.scan.stops, 1);
    sheet.closed();
    EXPECT_EQ(connection.scan.stops, 1) << "closing twice stops once";

    sheet.opened();
    EXPECT_EQ(connection.scan.starts, 1);
}

TEST(DevicePickerSheetModelTest, AFailedConnectionKeepsItOpenWithTheErrorAndASuccessClosesIt)
{
    ScriptedConnection connection;
    connection.failure = "FTMS service not found";
    connection.scan.results = {{"AA:01", "Bike"}};
    DevicePickerSheetModel sheet(connection);
    QSignalSpy close(&sheet, &DevicePickerSheetModel::closeRequested);
    sheet.opened();
    sheet.scanView()->choose("AA:01");
    drainEvents();
    EXPECT_EQ(close.size(), 0);
    EXPECT_FALSE(sheet.busy());
    EXPECT_EQ(sheet.scanView()->body(), DeviceConnectionViewModel::Error);
    EXPECT_EQ(sheet.scanView()->errorText(), "Connection failed: FTMS service not found");
    {
        test_support::TextsIn german(AppLocale::de);
        sheet.scanView()->choose("AA:01");
        drainEvents();
        EXPECT_EQ(sheet.scanView()->errorText(), "Verbindung fehlgeschlagen: FTMS service not found");
    }
    EXPECT_TRUE(sheet.scanView()->results()[0].toMap()["chosen"].toBool());

    // Choosing again clears the failure until the next answer.
    connection.failure.reset();
    sheet.scanView()->choose("AA:01");
    EXPECT_TRUE(sheet.scanView()->errorText().isEmpty());
    drainEvents();
    EXPECT_EQ(close.size(), 1) << "connected: the sheet asks to close";
    EXPECT_FALSE(sheet.busy());
}

} // namespace
