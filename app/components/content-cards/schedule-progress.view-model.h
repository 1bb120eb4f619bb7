#pragma once

#include "components/content-cards/schedule-records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The tap of a schedule's progress tile: the program's page for a schedule started from a program, else the
/// schedule page, and `returned` once that page is closed again, so that the caller can redraw. A schedule
/// whose next cycle is being generated ignores taps.
class ScheduleProgressViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule WRITE setSchedule NOTIFY scheduleChanged)
public:
    explicit ScheduleProgressViewModel(QObject *parent = nullptr) : QObject(parent) {}

    ScheduleRecord schedule() const { return m_schedule; }
    void setSchedule(const ScheduleRecord &schedule);

    Q_INVOKABLE void open();

signals:
    void scheduleChanged();
    void returned();

private:
    ScheduleRecord m_schedule;
};

} // namespace movara
