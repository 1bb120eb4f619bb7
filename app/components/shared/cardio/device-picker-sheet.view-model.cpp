#include "components/shared/cardio/device-picker-sheet.view-model.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

DevicePickerSheetModel::DevicePickerSheetModel(QObject *parent)
    : DevicePickerSheetModel(IFtmsConnectionState::current(), parent)
{
}

DevicePickerSheetModel::DevicePickerSheetModel(IFtmsConnectionState &connection, QObject *parent)
    : QObject(parent), m_connection(&connection), m_scanView(connection.bluetoothState())
{
    connect(&m_scanView, &DeviceConnectionViewModel::deviceChosen, this, &DevicePickerSheetModel::connectDevice);
}

void DevicePickerSheetModel::opened()
{
    m_open = true;
    IFtmsBluetoothState &scan = m_connection->bluetoothState();
    if (!scan.isScanning())
        scan.startScanning();
}

void DevicePickerSheetModel::closed()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_connection)
        m_connection->bluetoothState().stopScanning();
}

void DevicePickerSheetModel::connectDevice(const FtmsScanResult &device)
{
    setBusy(true);
    whenDone(this, m_connection->connectDevice(device),
             [this] {
                 setBusy(false);
                 if (m_open)
                     emit closeRequested();
             },
             [this](const std::exception &error) {
                 // The sheet stays open on the tapped machine, which stays marked as chosen.
                 log().warning(std::string("Connecting the fitness machine failed: ") + error.what());
                 m_scanView.setConnectionError(error.what());
                 setBusy(false);
             });
}

void DevicePickerSheetModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace movara
