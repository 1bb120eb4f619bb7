#include "components/shared/cardio/device-connection.view-model.h"

#include "i18n/translations.generated.h"

#include <QVariantMap>

namespace movara {

DeviceConnectionViewModel::DeviceConnectionViewModel(IFtmsBluetoothState &scan, QObject *parent)
    : QObject(parent), m_scan(&scan)
{
    connect(m_scan, &IFtmsBluetoothState::changed, this, &DeviceConnectionViewModel::changed);
}

DeviceConnectionViewModel::Body DeviceConnectionViewModel::body() const
{
    if (!errorText().isEmpty())
        return Error;
    if (!m_scan->scanResults().empty())
        return Results;
    return m_scan->isScanning() ? Scanning : NothingFound;
}

QString DeviceConnectionViewModel::errorText() const
{
    if (const auto error = m_scan->errorMessage(); error && !error->empty())
        return QString::fromStdString(*error);
    return m_connectionError;
}

bool DeviceConnectionViewModel::canScan() const
{
    return !m_scan->isScanning();
}

bool DeviceConnectionViewModel::scanningForMore() const
{
    return body() == Results && m_scan->isScanning();
}

QVariantList DeviceConnectionViewModel::results() const
{
    const auto chosen = m_scan->selectedDevice();
    const QString unknown = currentTree().app()->cardioWorkout()->unknownDevice();
    QVariantList list;
    for (const FtmsScanResult &result : m_scan->scanResults())
        list.append(QVariantMap{
            {"deviceId", QString::fromStdString(result.deviceId)},
            {"name", result.name.empty() ? unknown : QString::fromStdString(result.name)},
            // The chosen machine is matched by its identifier: a scan hands out new records for the same one.
            {"chosen", chosen && chosen->deviceId == result.deviceId},
        });
    return list;
}

void DeviceConnectionViewModel::scan()
{
    m_connectionError.clear();
    m_scan->startScanning();
}

void DeviceConnectionViewModel::choose(const QString &deviceId)
{
    const std::string id = deviceId.toStdString();
    for (const FtmsScanResult &result : m_scan->scanResults()) {
        if (result.deviceId == id) {
            if (!m_connectionError.isEmpty()) {
                m_connectionError.clear();
                emit changed();
            }
            emit deviceChosen(result);
            return;
        }
    }
}

void DeviceConnectionViewModel::setConnectionError(const std::string &error)
{
    m_connectionError = Texts::instance().app()->cardioWorkout()->connectionFailed(QString::fromStdString(error));
    emit changed();
}

} // namespace movara
