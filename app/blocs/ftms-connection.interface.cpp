#include "blocs/ftms-connection.interface.h"

#include <QPointer>

namespace movara {

namespace {
QPointer<IFtmsConnectionState> &ftmsInstalledConnection()
{
    static QPointer<IFtmsConnectionState> installed;
    return installed;
}
} // namespace

IFtmsConnectionState &IFtmsConnectionState::current()
{
    if (IFtmsConnectionState *installed = ftmsInstalledConnection())
        return *installed;
    static NoFtmsConnectionState desktop;
    return desktop;
}

void IFtmsConnectionState::install(IFtmsConnectionState *state)
{
    ftmsInstalledConnection() = state;
}

void NoBluetoothFtmsState::startScanning()
{
    m_error = "Bluetooth not supported on this device";
    emit changed();
}

} // namespace movara
