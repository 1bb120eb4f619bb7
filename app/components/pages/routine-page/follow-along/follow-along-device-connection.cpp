#include "components/pages/routine-page/follow-along/follow-along-device-connection.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

FollowAlongDeviceConnection::FollowAlongDeviceConnection(QObject *parent)
    : FollowAlongDeviceConnection(IFtmsConnectionState::current(), parent)
{
}

FollowAlongDeviceConnection::FollowAlongDeviceConnection(IFtmsConnectionState &connection, QObject *parent)
    : QObject(parent), m_connection(&connection), m_scanView(connection.bluetoothState())
{
    QObject::connect(&m_scanView, &DeviceConnectionViewModel::deviceChosen, this,
                     &FollowAlongDeviceConnection::connectDevice);
    connect(m_connection, &IFtmsConnectionState::changed, this, [this] {
        // The scan is for finding a machine: once one is connected it stops, so that a disconnect comes
        // back to a scan view with no scan running.
        if (m_shown && m_connection->isConnected() && m_connection->bluetoothState().isScanning())
            m_connection->bluetoothState().stopScanning();
        emit changed();
    });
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
    if (capabilities->providesPower)
        badges << QStringLiteral("Power");
    if (capabilities->providesCadence)
        badges << QStringLiteral("Cadence");
    if (capabilities->providesHeartRate)
        badges << QStringLiteral("HR");
    if (capabilities->providesDistance)
        badges << QStringLiteral("Distance");
    return badges;
}

QStringList FollowAlongDeviceConnection::capabilityBadges() const
{
    return badgesOf(m_connection->capabilities());
}

void FollowAlongDeviceConnection::connectDevice(const FtmsScanResult &device)
{
    // Not awaited: the panel follows the holder's notifications. A failure stays visible in the scan view.
    whenDone(this, m_connection->connectDevice(device), [] {}, [this](const std::exception &error) {
        log().warning(std::string("Connecting the fitness machine failed: ") + error.what());
        m_scanView.setConnectionError(error.what());
    });
}

void FollowAlongDeviceConnection::disconnect()
{
    leaveRunning(this, m_connection->disconnect(), "Disconnecting the fitness machine");
}

} // namespace movara
