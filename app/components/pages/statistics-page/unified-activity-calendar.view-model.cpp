#include "components/pages/statistics-page/unified-activity-calendar.view-model.h"

#include "models/timeline-entry.model.h"
#include "utils/locale-date-format.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara::statistics {

UnifiedActivityCalendarViewModel::UnifiedActivityCalendarViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_dayRows(new TimelineRowsModel(m_services.rows, this))
{
    m_focused = m_selected = today();
}

UnifiedActivityCalendarViewModel::~UnifiedActivityCalendarViewModel() = default;

QDate UnifiedActivityCalendarViewModel::today() const
{
    return QDateTime::fromMSecsSinceEpoch(m_services.nowMs(), m_services.timeZone).date();
}

void UnifiedActivityCalendarViewModel::start()
{
    ++m_view;
    m_loadsInFlight = 0;
    m_focused = m_selected = today();
    emit focusedChanged();
    showSelectedDay();
    ensureMonthLoaded(m_focused);
}

void UnifiedActivityCalendarViewModel::stop()
{
    ++m_view;
    if (m_loadsInFlight > 0) {
        m_loadsInFlight = 0;
        emit loadingChanged();
    }
}

void UnifiedActivityCalendarViewModel::setEntries(const TimelineRowsModel::Entries &entries, const std::string &uid)
{
    m_entries = entries;
    m_uid = uid;
    std::vector<int64_t> timestamps;
    timestamps.reserve(entries.size());
    for (const auto &entry : entries)
        timestamps.push_back(entry->sortTimestamp());
    m_byDate = timeline::groupByLocalDay(timestamps, m_services.timeZone);
    ++m_revision;
    emit cellsChanged();
    showSelectedDay();
}

TimelineRowsModel::Entries UnifiedActivityCalendarViewModel::entriesForDay(QDate day) const
{
    TimelineRowsModel::Entries found;
    const auto at = m_byDate.find(day);
    if (at == m_byDate.end())
        return found;
    for (std::size_t index : at->second)
        found.push_back(m_entries[index]);
    return found;
}

QString UnifiedActivityCalendarViewModel::monthTitle() const
{
    return formatDateBySkeleton(QDateTime(QDate(m_focused.year(), m_focused.month(), 1), QTime(12, 0), QTimeZone::utc()),
                                QStringLiteral("yMMMM"), m_services.locale);
}

bool UnifiedActivityCalendarViewModel::canGoBack() const
{
    return QDate(m_focused.year(), m_focused.month(), 1) > firstDay();
}

bool UnifiedActivityCalendarViewModel::canGoForward() const
{
    const QDate last = lastDay();
    return QDate(m_focused.year(), m_focused.month(), 1) < QDate(last.year(), last.month(), 1);
}

QString UnifiedActivityCalendarViewModel::selectedDateText() const
{
    return timeline::selectedDateText(m_selected, today(), m_services.locale);
}

CalendarDayValue UnifiedActivityCalendarViewModel::cell(int year, int month, int day, int gridYear, int gridMonth, int) const
{
    const QDate date(year, month, day);
    CalendarDayValue value;
    value.label = QString::number(day);
    value.completed = m_byDate.count(date) > 0;
    value.today = date == today();
    value.selected = date == m_selected;
    const bool inRange = date >= firstDay() && date <= lastDay();
    value.outsideRange = !inRange || year != gridYear || month != gridMonth;
    // A faded day of the month before or after can be taken; it turns the grid to its month.
    value.enabled = inRange;
    // A day of the month before or after is only faded.
    if (year != gridYear || month != gridMonth)
        value.today = value.selected = false;
    return value;
}

void UnifiedActivityCalendarViewModel::tapDay(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid() || date == m_selected || date < firstDay() || date > lastDay())
        return;
    m_selected = date;
    ++m_revision;
    emit cellsChanged();
    showSelectedDay();
    if (date.year() != m_focused.year() || date.month() != m_focused.month())
        pageTo(date);
}

void UnifiedActivityCalendarViewModel::previousMonth()
{
    if (canGoBack())
        pageTo(m_focused.addMonths(-1));
}

void UnifiedActivityCalendarViewModel::nextMonth()
{
    if (canGoForward())
        pageTo(m_focused.addMonths(1));
}

void UnifiedActivityCalendarViewModel::pageTo(QDate focused)
{
    m_focused = focused;
    emit focusedChanged();
    ensureMonthLoaded(focused);
}

void UnifiedActivityCalendarViewModel::ensureMonthLoaded(QDate day)
{
    if (!m_services.fetchWorkoutThreadUntilTimestamp)
        return;
    const int64_t monthStart = QDate(day.year(), day.month(), 1).startOfDay(m_services.timeZone).toMSecsSinceEpoch();
    ++m_loadsInFlight;
    emit loadingChanged();
    const uint64_t view = m_view;
    const auto settle = [this, view] {
        // Loads of a view that was left leave the counter of the new one alone.
        if (view != m_view)
            return;
        --m_loadsInFlight;
        emit loadingChanged();
    };
    // Loads are not merged: paging back and forth starts one load per page.
    whenDone(
        this, failedOnThrow([&] { return m_services.fetchWorkoutThreadUntilTimestamp(monthStart); }),
        [settle](const std::vector<WorkoutThread> &) { settle(); },
        [settle](const std::exception &error) {
            log().severe("Calendar history fetch failed: " + std::string(error.what()));
            settle();
        });
}

void UnifiedActivityCalendarViewModel::showSelectedDay()
{
    m_dayRows->setEntries(entriesForDay(m_selected), m_uid);
    emit selectionChanged();
}

} // namespace movara::statistics
