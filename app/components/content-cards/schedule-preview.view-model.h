#pragma once

#include "components/content-cards/schedule-records.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What a schedule card shows: the schedule it was given, or one it loads once by id when first shown, with
/// a loading card until the answer; nothing without either, or when the id found no schedule.
class SchedulePreviewViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule WRITE setSchedule NOTIFY scheduleChanged)
    Q_PROPERTY(QString scheduleId READ scheduleId WRITE setScheduleId NOTIFY scheduleIdChanged)
    Q_PROPERTY(movara::ScheduleRecord current READ current NOTIFY currentChanged)
    Q_PROPERTY(State state READ state NOTIFY currentChanged)
public:
    enum State { Empty, Loading, Shown };
    Q_ENUM(State)

    explicit SchedulePreviewViewModel(QObject *parent = nullptr);

    ScheduleRecord schedule() const { return m_schedule; }
    /// A schedule given later replaces the shown one; an empty one does not.
    void setSchedule(const ScheduleRecord &schedule);
    QString scheduleId() const { return m_scheduleId; }
    void setScheduleId(const QString &id);
    ScheduleRecord current() const { return m_current; }
    State state() const;

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void open();

signals:
    void scheduleChanged();
    void scheduleIdChanged();
    void currentChanged();

private:
    void setCurrent(const ScheduleRecord &schedule);

    ScheduleRecord m_schedule;
    QString m_scheduleId;
    ScheduleRecord m_current;
    bool m_loaded = false;
};

} // namespace movara
