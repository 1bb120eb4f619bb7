#pragma once

#include "blocs/ftms-connection.interface.h"
#include "components/shared/cardio/device-connection.view-model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The fitness machine panel of a follow-along routine: scans while it is shown and no machine is connected,
/// and stops the scan whenever it goes away; once a machine is connected it shows that machine.
class FollowAlongDeviceConnection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The view is on screen: true starts a scan when needed, false stops it.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    /// The device name, or "Connected" without one.
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(QString machineType READ machineType NOTIFY changed)
    /// "Power", "Cadence", "HR" and "Distance", of those the machine supports, in that order.
    Q_PROPERTY(QStringList capabilityBadges READ capabilityBadges NOTIFY changed)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY changed)
    /// The machine scan shown while no machine is connected; a machine chosen there is connected.
    Q_PROPERTY(movara::DeviceConnectionViewModel *scanView READ scanView CONSTANT)
public:
    explicit FollowAlongDeviceConnection(QObject *parent = nullptr);
    FollowAlongDeviceConnection(IFtmsConnectionState &connection, QObject *parent = nullptr);
    ~FollowAlongDeviceConnection() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool connected() const { return m_connection->isConnected(); }
    QString deviceName() const;
    QString machineType() const;
    QStringList capabilityBadges() const;
    bool isScanning() const { return m_connection->bluetoothState().isScanning(); }
    DeviceConnectionViewModel *scanView() { return &m_scanView; }

    Q_INVOKABLE void disconnect();

    static QStringList badgesOf(const std::optional<FtmsDeviceCapabilities> &capabilities);

signals:
    void shownChanged();
    void changed();

private:
    void connectDevice(const FtmsScanResult &device);

    QPointer<IFtmsConnectionState> m_connection;
    DeviceConnectionViewModel m_scanView;
    bool m_shown = false;
};

} // namespace movara
