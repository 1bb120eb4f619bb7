#pragma once

#include "blocs/ftms-connection.interface.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The state of a fitness machine scan as its view shows it: which body applies, the machines found with
/// the chosen one marked, and a tapped machine handed on to whoever owns the view.
class DeviceConnectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view that owns the scan")
    Q_PROPERTY(Body body READ body NOTIFY changed)
    /// The scan's error, or the last failed connection; either wins over the results.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    /// Scan is offered only while no scan runs.
    Q_PROPERTY(bool canScan READ canScan NOTIFY changed)
    /// The results are followed by the row that says the scan goes on.
    Q_PROPERTY(bool scanningForMore READ scanningForMore NOTIFY changed)
    /// Maps with "deviceId", "name" (the platform name, else "Unknown Device") and "chosen".
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
public:
    enum Body { Error, Scanning, Results, NothingFound };
    Q_ENUM(Body)

    explicit DeviceConnectionViewModel(IFtmsBluetoothState &scan, QObject *parent = nullptr);

    Body body() const;
    QString errorText() const;
    bool canScan() const;
    bool scanningForMore() const;
    QVariantList results() const;

    Q_INVOKABLE void scan();
    /// A tile was tapped.
    Q_INVOKABLE void choose(const QString &deviceId);

    /// Shows "Connection failed: " with the error in the error box; a new scan or choice clears it.
    void setConnectionError(const std::string &error);

signals:
    void changed();
    void deviceChosen(const movara::FtmsScanResult &device);

private:
    QPointer<IFtmsBluetoothState> m_scan;
    QString m_connectionError;
};

} // namespace movara
