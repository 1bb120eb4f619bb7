#pragma once

#include "components/content-cards/content-records.h"
#include "components/content-cards/program-day-host.h"
#include "components/content-cards/schedule-records.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// The day card of a program page: owns the routine state of its day for as long as it is shown, decides
/// the day's mark and label, selects the day on a tap and starts today's workout after the program page's
/// question about unsaved changes.
class ProgramRoutineCardViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString routineId READ routineId WRITE setRoutineId NOTIFY inputsChanged)
    Q_PROPERTY(movara::ScheduleDayRecord entry READ entry WRITE setEntry NOTIFY inputsChanged)
    Q_PROPERTY(bool isNextWorkout READ isNextWorkout WRITE setIsNextWorkout NOTIFY inputsChanged)
    Q_PROPERTY(movara::ProgramDayHost *host READ host WRITE setHost NOTIFY inputsChanged)
    Q_PROPERTY(movara::RoutineRecord routine READ routine NOTIFY changed)
    /// The load found no routine: the card is an empty box.
    Q_PROPERTY(bool isMissingRoutine READ isMissingRoutine NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(Mark mark READ mark NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
public:
    enum Mark { NoMark, Done, Missed, StartButton, StartIcon };
    Q_ENUM(Mark)

    explicit ProgramRoutineCardViewModel(QObject *parent = nullptr);
    ~ProgramRoutineCardViewModel() override;

    QString routineId() const { return m_routineId; }
    void setRoutineId(const QString &id);
    ScheduleDayRecord entry() const { return m_entry; }
    void setEntry(const ScheduleDayRecord &entry);
    bool isNextWorkout() const { return m_isNextWorkout; }
    void setIsNextWorkout(bool next);
    ProgramDayHost *host() const { return m_host; }
    void setHost(ProgramDayHost *host);

    RoutineRecord routine() const { return m_routine; }
    bool isMissingRoutine() const;
    bool isToday() const;
    QString label() const;
    Mark mark() const;
    QString durationText() const { return m_durationText; }
    RoutinePageState *routinePageState() const { return m_state.get(); }

    void classBegin() override {}
    void componentComplete() override;

    /// Selects the day, also a done or missed one, and opens its preview.
    Q_INVOKABLE void select();
    /// Starts the day's workout unless the program page's question is cancelled.
    Q_INVOKABLE void start();

signals:
    void inputsChanged();
    void changed();

private:
    void readState();

    QString m_routineId;
    ScheduleDayRecord m_entry;
    bool m_isNextWorkout = false;
    QPointer<ProgramDayHost> m_host;
    std::unique_ptr<RoutinePageState> m_state;
    RoutineRecord m_routine;
    QString m_durationText;
};

} // namespace movara
