#pragma once

#include "models/schedule/schedule-entry.model.h"

#include <QDate>
#include <QFuture>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace movara {

class ProgramPageState;
class SequentialSchedule;
class WorkoutListContentViewModel;
class WorkoutThread;

/// How one date of the schedule calendar is drawn.
class ScheduleCalendarDay {
    Q_GADGET
    QML_VALUE_TYPE(scheduleCalendarDay)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    /// A colour token of the theme, drawn at `opacity`.
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT)
    Q_PROPERTY(bool hasEntry MEMBER hasEntry CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)
    /// Inside the visible range: it can be tapped.
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    /// A day of the month the grid shows, not of a neighbouring one.
    Q_PROPERTY(bool inMonth MEMBER inMonth CONSTANT)
public:
    QString label;
    QString color;
    double opacity = 1;
    bool hasEntry = false;
    bool isToday = false;
    bool isSelected = false;
    bool enabled = false;
    bool inMonth = false;
};

/// The month calendar of one running schedule: each date's tile combines the day planned for it (also the
/// days that repeat the template beyond the schedule's own) with the workouts of this schedule finished on
/// it, loaded a month at a time. A tap opens what the date holds, or in skip-to-day mode moves the schedule
/// there. Dates are calendar dates of the given time zone.
class ScheduleCalendarViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page makes its calendar.")
    Q_PROPERTY(int year READ year NOTIFY focusedChanged)
    /// 0 for January, as the month grid counts.
    Q_PROPERTY(int month READ month NOTIFY focusedChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY focusedChanged)
    /// The months of the visible range, first to last, and the one shown.
    Q_PROPERTY(int monthCount READ monthCount NOTIFY rangeChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY focusedChanged)
    /// "MO" to "SU" in the locale's abbreviations.
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    /// The month grid's locale, which decides only its first weekday: weeks start on Monday everywhere, as
    /// the weekday row does.
    Q_PROPERTY(QString gridLocaleName READ gridLocaleName CONSTANT)
    Q_PROPERTY(bool skipToMode READ skipToMode NOTIFY cellsChanged)
    /// Changes whenever a tile may have changed, so that the cells read it again.
    Q_PROPERTY(int revision READ revision NOTIFY cellsChanged)
    /// The sheet of a date that repeats the template, and its date.
    Q_PROPERTY(bool templateDayOpen READ templateDayOpen NOTIFY sheetsChanged)
    Q_PROPERTY(QString templateDayText READ templateDayText NOTIFY sheetsChanged)
    /// The open day list of a date (a WorkoutListContentViewModel); null while closed.
    Q_PROPERTY(QObject *dayList READ dayListObject NOTIFY sheetsChanged)
public:
    struct Services {
        std::function<int64_t()> nowMs;
        QTimeZone timeZone;
        QLocale locale;
        /// The user's finished workouts created at or after the time in epoch milliseconds.
        std::function<QFuture<std::vector<WorkoutThread>>(int64_t from)> fetchWorkoutThreadUntilTimestamp;
        /// Opens the preview of the day selected on the page state.
        std::function<void(bool showCompletedWorkouts)> showSelectedRoutinePreview;
        std::function<void(const WorkoutThread &thread)> openWorkoutLog;
    };
    /// Template days shown beyond the schedule's own: twice the template, within these bounds.
    static constexpr int64_t kMinTemplateDays = 90;
    static constexpr int64_t kMaxTemplateDays = 365;

    ScheduleCalendarViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);
    ~ScheduleCalendarViewModel() override;

    int year() const { return shownMonth().year(); }
    int month() const { return shownMonth().month() - 1; }
    QString monthTitle() const;
    int monthCount() const;
    int monthIndex() const;
    QStringList weekdayLabels() const { return m_weekdayLabels; }
    static QString gridLocaleName() { return QStringLiteral("en_GB"); }
    bool skipToMode() const;
    int revision() const { return m_revision; }
    bool templateDayOpen() const { return m_templateDay.isValid(); }
    QString templateDayText() const;
    QObject *dayListObject() const;
    WorkoutListContentViewModel *dayList() const;
    QDate today() const;
    QDate focusedDay() const { return m_focused; }
    QDate selectedDay() const { return m_selected; }
    int loadsStarted() const { return m_loads; }

    /// The first and last date that can be selected.
    QDate firstDay() const;
    QDate lastDay() const;
    /// The days planned on the date: none or one.
    std::vector<ScheduleEntry> entriesForDay(QDate date) const;
    /// The date lies beyond the schedule's own days, where the template repeats.
    bool isEntryFromTemplate(QDate date) const;
    std::vector<WorkoutThread> workoutHistoryForDay(QDate date) const;
    /// The tile of the date in the grid of the month (1 for January) of the year.
    ScheduleCalendarDay day(QDate date, int gridYear, int gridMonth) const;

    Q_INVOKABLE movara::ScheduleCalendarDay cell(int year, int month, int day, int gridYear, int gridMonth,
                                                 int revision) const;
    /// The year and month (0 for January) of the month at the index of the range, as "year" and "month".
    Q_INVOKABLE QVariantMap monthAt(int index) const;
    /// month counts from 1.
    Q_INVOKABLE void tapDay(int year, int month, int day);
    /// The shown month changed to the one at the index of the range: its workouts are loaded.
    Q_INVOKABLE void showMonth(int index);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void cancelSkipToMode();
    Q_INVOKABLE void closeTemplateDay();
    Q_INVOKABLE void closeDayList();
    /// Whether a sheet opens from the bottom rather than as the right-hand panel.
    Q_INVOKABLE static bool isBottomSheet(double windowWidth);

    /// Loads the month's finished workouts of this schedule; the focused month without one.
    void loadWorkoutHistory(std::optional<QDate> forMonth = std::nullopt);

signals:
    void focusedChanged();
    void rangeChanged();
    void cellsChanged();
    void sheetsChanged();

private:
    struct Counts {
        int64_t combined = 0;
        int64_t templateDays = 0;
    };
    /// Takes the schedule's day lists again: every tile reads them, so they are taken once per change.
    void takeDays();
    QDate startDate() const;
    QDate dateOf(int64_t ms) const;
    int64_t position(QDate date) const;
    QDate shownMonth() const;
    void stateChanged();
    void cellsMayHaveChanged();
    void openDayList(std::vector<ScheduleEntry> planned, std::vector<WorkoutThread> finished, QDate date);

    ProgramPageState &m_state;
    Services m_services;
    QStringList m_weekdayLabels;
    std::vector<ScheduleEntry> m_combined;
    std::vector<ScheduleEntry> m_template;
    /// The current day's position among all days.
    int64_t m_current = 0;
    bool m_hasPhases = false;
    bool m_started = false;
    QDate m_start;
    QDate m_focused;
    QDate m_selected;
    QDate m_templateDay;
    /// The finished workouts of the month loaded last, by local date.
    std::map<QDate, std::vector<WorkoutThread>> m_history;
    /// Counts the loads started: a result that is not of the latest one is dropped.
    int m_loads = 0;
    const SequentialSchedule *m_loadedFor = nullptr;
    QPointer<WorkoutListContentViewModel> m_dayList;
    int m_revision = 0;
};

} // namespace movara
