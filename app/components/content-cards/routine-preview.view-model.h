#pragma once

#include "components/content-cards/content-records.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What a routine card shows: the routine it was given, or one it loads once by id when first shown, with a
/// placeholder until the answer; a rest day without either, and nothing at all when the id found no routine.
class RoutinePreviewViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(movara::RoutineRecord routine READ routine WRITE setRoutine NOTIFY routineChanged)
    Q_PROPERTY(QString routineId READ routineId WRITE setRoutineId NOTIFY routineIdChanged)
    Q_PROPERTY(movara::RoutineRecord current READ current NOTIFY currentChanged)
    Q_PROPERTY(State state READ state NOTIFY currentChanged)
    /// The coach form shows the assigned clients only on the coaching platform and when there are some.
    Q_PROPERTY(bool showsAssignedUsers READ showsAssignedUsers NOTIFY showsAssignedUsersChanged)
public:
    enum State { RestDay, Collapsed, Placeholder, Shown };
    Q_ENUM(State)

    explicit RoutinePreviewViewModel(QObject *parent = nullptr);

    RoutineRecord routine() const { return m_routine; }
    /// A routine given later replaces the shown one; an empty one does not.
    void setRoutine(const RoutineRecord &routine);
    QString routineId() const { return m_routineId; }
    /// Only the id given before the card is first shown is loaded.
    void setRoutineId(const QString &id);
    RoutineRecord current() const { return m_current; }
    State state() const;
    bool showsAssignedUsers() const;

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void open();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void duplicate();

signals:
    void routineChanged();
    void routineIdChanged();
    void currentChanged();
    void showsAssignedUsersChanged();

private:
    void setCurrent(const RoutineRecord &routine);

    RoutineRecord m_routine;
    QString m_routineId;
    RoutineRecord m_current;
    bool m_shown = false;
};

} // namespace movara
