#include "blocs/ftms-connection.interface.h"

#include "blocs/machine-connection.interface.h"
#include "models/services/model-services.h"

#include <QPointer>

#include <stdexcept>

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

QFuture<void> NoFtmsConnectionState::connectDevice(const FtmsScanResult &)
{
    return QtFuture::makeExceptionalFuture<void>(
        std::make_exception_ptr(std::runtime_error("Bluetooth not supported on this device")));
}

IMachineConnection &NoFtmsConnectionState::machine()
{
    static NoMachineConnection none;
    return none;
}

void NoBluetoothFtmsState::startScanning()
{
    m_error = services::text("app.cardioWorkout.bluetoothNotSupported");
    emit changed();
}

} // namespace movara
