#include "components/pages/routine-page/follow-along/follow-along-device-connection.h"

#include <QVariantMap>

namespace movara {

FollowAlongDeviceConnection::FollowAlongDeviceConnection(QObject *parent)
    : FollowAlongDeviceConnection(IFtmsConnectionState::current(), parent)
{
}

FollowAlongDeviceConnection::FollowAlongDeviceConnection(IFtmsConnectionState &connection, QObject *parent)
    : QObject(parent), m_connection(&connection)
{
    connect(m_connection, &IFtmsConnectionState::changed, this, &FollowAlongDeviceConnection::changed);
    connect(&m_connection->bluetoothState(), &IFtmsBluetoothState::changed, this,
            &FollowAlongDeviceConnection::changed);
}

FollowAlongDeviceConnection::~FollowAlongDeviceConnection()
{
    // A panel taken down with its page while still shown leaves no scan behind.
    setShown(false);
}

void FollowAlongDeviceConnection::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_connection) {
        IFtmsBluetoothState &scan = m_connection->bluetoothState();
        if (shown && !m_connection->isConnected() && !scan.isScanning())
            scan.startScanning();
        else if (!shown)
            scan.stopScanning();
    }
    emit shownChanged();
}

QString FollowAlongDeviceConnection::deviceName() const
{
    const auto name = m_connection->deviceName();
    return name && !name->empty() ? QString::fromStdString(*name) : QStringLiteral("Connected");
}

QString FollowAlongDeviceConnection::machineType() const
{
    return QString::fromStdString(m_connection->machineType().value_or(std::string()));
}

QStringList FollowAlongDeviceConnection::badgesOf(const std::optional<FtmsDeviceCapabilities> &capabilities)
{
    QStringList badges;
    if (!capabilities)
        return badges;
    if (capabilities->powerMeasurement)
        badges << QStringLiteral("Power");
    if (capabilities->cadence)
        badges << QStringLiteral("Cadence");
    if (capabilities->heartRate)
        badges << QStringLiteral("HR");
    if (capabilities->totalDistance)
        badges << QStringLiteral("Distance");
    return badges;
}

QStringList FollowAlongDeviceConnection::capabilityBadges() const
{
    return badgesOf(m_connection->capabilities());
}

QString FollowAlongDeviceConnection::scanError() const
{
    return QString::fromStdString(m_connection->bluetoothState().errorMessage().value_or(std::string()));
}

QVariantList FollowAlongDeviceConnection::scanResults() const
{
    QVariantList results;
    for (const FtmsScanResult &result : m_connection->bluetoothState().scanResults())
        results.append(QVariantMap{{"deviceId", QString::fromStdString(result.deviceId)},
                                   {"name", QString::fromStdString(result.name)}});
    return results;
}

void FollowAlongDeviceConnection::connectDevice(const QString &deviceId)
{
    m_connection->connectDevice(deviceId.toStdString());
}

void FollowAlongDeviceConnection::disconnect()
{
    m_connection->disconnect();
}

} // namespace movara
