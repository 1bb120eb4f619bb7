#pragma once

#include "blocs/ftms-connection.state.h"
#include "components/pages/routine-page/follow-along/follow-along-device-connection.h"
#include "components/shared/cardio/device-connection.view-model.h"
#include "components/shared/cardio/device-picker-sheet.view-model.h"
#include "support/fake-ble-central.h"
#include "support/virtual-single-shots.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace movara::test_support {

/// The real machine holders over a scripted Bluetooth central on virtual time, with the scan view, the
/// picker sheet and the routine panel made over them.
class MachineScanFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::DeviceConnectionViewModel *scanView READ scanView CONSTANT)
    Q_PROPERTY(movara::DevicePickerSheetModel *sheet READ sheet CONSTANT)
    Q_PROPERTY(movara::FollowAlongDeviceConnection *panel READ panel CONSTANT)
    Q_PROPERTY(int scanStarts READ scanStarts NOTIFY changed)
    Q_PROPERTY(int scanStops READ scanStops NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit MachineScanFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_central.offer({std::string(ftms::kFeatureUuid), std::string(ftms::kIndoorBikeDataUuid),
                         std::string(ftms::kControlPointUuid)});
        // Cadence, distance, heart rate and power measured.
        m_central.readable[std::string(ftms::kFeatureUuid)] = {0x06, 0x44, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00};
        connect(&m_holder, &IFtmsConnectionState::changed, this, &MachineScanFixture::changed);
        connect(&m_holder.bluetoothState(), &IFtmsBluetoothState::changed, this, &MachineScanFixture::changed);
    }

    DeviceConnectionViewModel *scanView() { return &m_scanView; }
    DevicePickerSheetModel *sheet() { return &m_sheet; }
    FollowAlongDeviceConnection *panel() { return &m_panel; }
    int scanStarts() const { return int(m_central.callsOf("startScan").size()); }
    int scanStops() const { return int(m_central.callsOf("stopScan").size()); }
    bool connected() const { return m_holder.isConnected(); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// The scan's next list: maps with "id" and "name".
    Q_INVOKABLE void find(const QVariantList &devices)
    {
        std::vector<BleDevice> found;
        for (const QVariant &device : devices)
            found.push_back({device.toMap()["id"].toString().toStdString(),
                             device.toMap()["name"].toString().toStdString()});
        m_central.find(std::move(found));
    }
    Q_INVOKABLE void stopByItself() { m_central.stopByItself(); }
    Q_INVOKABLE void setUnsupported(bool unsupported) { m_central.supported = !unsupported; }
    /// Connections fail with the text; an empty one lets them succeed.
    Q_INVOKABLE void failConnections(const QString &error)
    {
        m_central.connectFailure = error.isEmpty() ? std::nullopt : std::optional<std::string>(error.toStdString());
    }
    Q_INVOKABLE void advance(int ms) { m_time.advance(std::chrono::milliseconds(ms)); }

signals:
    void changed();

private:
    test::FakeBleCentral m_central;
    VirtualSingleShots m_time;
    FtmsConnectionState m_holder{m_central, m_time.singleShot(), [] { return DateTime{}; }};
    DeviceConnectionViewModel m_scanView{m_holder.bluetoothState()};
    DevicePickerSheetModel m_sheet{m_holder};
    FollowAlongDeviceConnection m_panel{m_holder};
};

} // namespace movara::test_support
