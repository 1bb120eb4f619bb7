#pragma once

#include "blocs/ftms-connection.interface.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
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
    Q_PROPERTY(QString scanError READ scanError NOTIFY changed)
    /// Maps with "deviceId" and "name".
    Q_PROPERTY(QVariantList scanResults READ scanResults NOTIFY changed)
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
    QString scanError() const;
    QVariantList scanResults() const;

    /// A machine chosen in the scan view.
    Q_INVOKABLE void connectDevice(const QString &deviceId);
    Q_INVOKABLE void disconnect();

    static QStringList badgesOf(const std::optional<FtmsDeviceCapabilities> &capabilities);

signals:
    void shownChanged();
    void changed();

private:
    QPointer<IFtmsConnectionState> m_connection;
    bool m_shown = false;
};

} // namespace movara
