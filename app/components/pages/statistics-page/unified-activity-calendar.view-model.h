#pragma once

#include "components/pages/statistics-page/activity-timeline.rules.h"
#include "components/pages/statistics-page/timeline-rows.list-model.h"

#include <QDate>
#include <QFuture>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movara {

class WorkoutThread;

namespace statistics {

/// How one day of the month grid is drawn.
class CalendarDayValue {
    Q_GADGET
    QML_VALUE_TYPE(calendarDay)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    /// The day holds activity.
    Q_PROPERTY(bool completed MEMBER completed CONSTANT)
    Q_PROPERTY(bool today MEMBER today CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    /// A day of a neighbouring month, or before or after the range.
    Q_PROPERTY(bool outsideRange MEMBER outsideRange CONSTANT)
    /// A tap selects it.
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
public:
    QString label;
    bool completed = false;
    bool today = false;
    bool selected = false;
    bool outsideRange = false;
    bool enabled = false;
};

/// The calendar view of the activity timeline: a month grid whose days with activity are circled, the
/// selected day's text and its rows. Turning to a month loads the viewed user's history back to its first
/// day; the progress strip shows while any load runs. Days are local days of the given time zone.
class UnifiedActivityCalendarViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The activity timeline makes its calendar.")
    Q_PROPERTY(int year READ year NOTIFY focusedChanged)
    /// 0 for January, as the month grid counts.
    Q_PROPERTY(int month READ month NOTIFY focusedChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY focusedChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY focusedChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY focusedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedDayEmpty READ selectedDayEmpty NOTIFY selectionChanged)
    Q_PROPERTY(movara::statistics::TimelineRowsModel *dayRows READ dayRows CONSTANT)
    /// Changes whenever a day's look may have changed, so that the cells read it again.
    Q_PROPERTY(int revision READ revision NOTIFY cellsChanged)
public:
    struct Services {
        std::function<int64_t()> nowMs;
        QTimeZone timeZone;
        QLocale locale;
        /// The viewed user's history, loaded back to the time in epoch milliseconds.
        std::function<QFuture<std::vector<WorkoutThread>>(int64_t from)> fetchWorkoutThreadUntilTimestamp;
        TimelineRowsModel::Services rows;
    };
    static constexpr int64_t kRangeAheadDays = 365;

    explicit UnifiedActivityCalendarViewModel(Services services, QObject *parent = nullptr);
    ~UnifiedActivityCalendarViewModel() override;

    /// The view was made: the focused and selected day are today, and the current month loads.
    void start();
    /// The view was left: loads still running change nothing when they end.
    void stop();
    /// The timeline's entries, newest first: grouped by day again.
    void setEntries(const TimelineRowsModel::Entries &entries, const std::string &uid);

    int year() const { return m_focused.year(); }
    int month() const { return m_focused.month() - 1; }
    QString monthTitle() const;
    bool canGoBack() const;
    bool canGoForward() const;
    bool isLoading() const { return m_loadsInFlight > 0; }
    int loadsInFlight() const { return m_loadsInFlight; }
    QString selectedDateText() const;
    bool selectedDayEmpty() const { return m_dayRows->count() == 0; }
    TimelineRowsModel *dayRows() const { return m_dayRows; }
    int revision() const { return m_revision; }
    QDate selectedDay() const { return m_selected; }
    QDate focusedDay() const { return m_focused; }
    QDate today() const;
    static QDate firstDay() { return QDate(2020, 1, 1); }
    QDate lastDay() const { return today().addDays(kRangeAheadDays); }
    /// The entries of the date's local day, newest first.
    TimelineRowsModel::Entries entriesForDay(QDate day) const;

    /// A day of the grid showing the month (1 for January) of the year.
    Q_INVOKABLE movara::statistics::CalendarDayValue cell(int year, int month, int day, int gridYear, int gridMonth,
                                                         int revision) const;
    /// month counts from 1. A tap on the selected day, or on a day outside the range, changes nothing.
    Q_INVOKABLE void tapDay(int year, int month, int day);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();

signals:
    void focusedChanged();
    void loadingChanged();
    void selectionChanged();
    void cellsChanged();

private:
    void pageTo(QDate focused);
    void ensureMonthLoaded(QDate day);
    void showSelectedDay();

    Services m_services;
    TimelineRowsModel *m_dayRows;
    TimelineRowsModel::Entries m_entries;
    std::string m_uid;
    timeline::DayGroups m_byDate;
    QDate m_focused;
    QDate m_selected;
    int m_loadsInFlight = 0;
    /// Counts the times the view was made, so that a load of an earlier view changes nothing.
    uint64_t m_view = 0;
    int m_revision = 0;
};

} // namespace statistics
} // namespace movara
