#pragma once

#include "blocs/ftms-connection.interface.h"
#include "components/shared/cardio/device-connection.view-model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The sheet that picks a fitness machine: scans while open (unless a scan runs already), connects the
/// machine tapped and asks to close once it is connected; a failed connection keeps it open with the error.
class DevicePickerSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::DeviceConnectionViewModel *scanView READ scanView CONSTANT)
    /// A connection is being made.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit DevicePickerSheetModel(QObject *parent = nullptr);
    DevicePickerSheetModel(IFtmsConnectionState &connection, QObject *parent = nullptr);

    DeviceConnectionViewModel *scanView() { return &m_scanView; }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void opened();
    /// However the sheet went away.
    Q_INVOKABLE void closed();

signals:
    void busyChanged();
    void closeRequested();

private:
    void connectDevice(const FtmsScanResult &device);
    void setBusy(bool busy);

    QPointer<IFtmsConnectionState> m_connection;
    DeviceConnectionViewModel m_scanView;
    bool m_busy = false;
    bool m_open = false;
};

} // namespace movara
