#pragma once

#include "blocs/ftms-connection.interface.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The live fitness machine readings in the player's top bar and in their sheet, following the
/// process-wide connection holder: Connect without a machine, Connecting… until its first sample, then the
/// readings its type calls for.
class MetricPillOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Face face READ face NOTIFY changed)
    /// {label, value, unit, icon, metric} per reading of the pill.
    Q_PROPERTY(QVariantList pillMetrics READ pillMetrics NOTIFY changed)
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY changed)
    Q_PROPERTY(QString machineType READ machineType NOTIFY changed)
    /// The six readings of the sheet, or none before the first sample.
    Q_PROPERTY(QVariantList sheetMetrics READ sheetMetrics NOTIFY changed)
    Q_PROPERTY(bool disconnecting READ disconnecting NOTIFY changed)
public:
    enum Face { Connect, Connecting, Metrics };
    Q_ENUM(Face)

    explicit MetricPillOverlayModel(QObject *parent = nullptr);
    explicit MetricPillOverlayModel(IFtmsConnectionState &connection, QObject *parent = nullptr);

    Face face() const;
    QVariantList pillMetrics() const;
    QString sheetTitle() const;
    QString machineType() const;
    QVariantList sheetMetrics() const;
    bool disconnecting() const { return m_disconnecting; }

    /// Lets the machine go, then asks the sheet to close.
    Q_INVOKABLE void disconnect();

signals:
    void changed();
    void sheetCloseRequested();

private:
    QPointer<IFtmsConnectionState> m_connection;
    bool m_disconnecting = false;
};

} // namespace movara
