#include "components/pages/manage-schedule-page/schedule-calendar.view-model.h"

#include "blocs/program-page.state.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/pages/manage-schedule-page/workout-list-content.view-model.h"
#include "models/workout-thread.model.h"
#include "utils/future-start.h"
#include "utils/locale-date-format.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <algorithm>

namespace movara {

namespace {

/// A non-negative remainder.
int64_t wrapped(int64_t value, int64_t divisor)
{
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

int monthsBetween(QDate from, QDate to)
{
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

} // namespace

ScheduleCalendarViewModel::ScheduleCalendarViewModel(ProgramPageState &state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services))
{
    const QDate monday = QDate(2024, 1, 1); // a Monday
    for (int d = 0; d < 7; ++d) {
        const QDateTime noon(monday.addDays(d), QTime(12, 0), m_services.timeZone);
        m_weekdayLabels.append(formatDateBySkeleton(noon, QStringLiteral("E"), m_services.locale).left(2).toUpper());
    }
    takeDays();
    m_focused = today();
    m_selected = m_focused;
    connect(&m_state, &ProgramPageState::changed, this, &ScheduleCalendarViewModel::stateChanged);
    const SchedulePtr schedule = m_state.schedule();
    m_loadedFor = schedule.get();
    loadWorkoutHistory();
}

ScheduleCalendarViewModel::~ScheduleCalendarViewModel()
{
    delete m_dayList;
}

QDate ScheduleCalendarViewModel::dateOf(int64_t ms) const
{
    return QDateTime::fromMSecsSinceEpoch(ms, m_services.timeZone).date();
}

QDate ScheduleCalendarViewModel::today() const
{
    return dateOf(m_services.nowMs());
}

void ScheduleCalendarViewModel::takeDays()
{
    const SchedulePtr schedule = m_state.schedule();
    m_hasPhases = schedule && (schedule->phases || schedule->templatePhases);
    m_started = schedule && schedule->startedAt;
    m_start = m_started ? dateOf(*schedule->startedAt) : QDate();
    m_combined = schedule ? schedule->combinedSchedule() : std::vector<ScheduleEntry>{};
    m_template = schedule ? schedule->combinedTemplateSchedule() : std::vector<ScheduleEntry>{};
    m_current = 0;
    if (!schedule)
        return;
    m_current = schedule->currentDayInCurrentPhase;
    if (const auto *list = schedule->workingPhases())
        for (int64_t phase = 0; phase < schedule->currentPhaseIndex && phase < static_cast<int64_t>(list->size()); ++phase)
            m_current += static_cast<int64_t>((*list)[static_cast<size_t>(phase)].schedule.size());
}

QDate ScheduleCalendarViewModel::startDate() const
{
    return m_started ? m_start : today();
}

int64_t ScheduleCalendarViewModel::position(QDate date) const
{
    // Calendar dates, so that a daylight-saving change in between cannot shift the count.
    return startDate().daysTo(date);
}

QDate ScheduleCalendarViewModel::firstDay() const
{
    QDate first = m_started && !m_combined.empty() ? startDate() : today().addDays(-365);
    if (!m_history.empty() && m_history.begin()->first < first)
        first = m_history.begin()->first;
    return first;
}

QDate ScheduleCalendarViewModel::lastDay() const
{
    const int64_t combined = static_cast<int64_t>(m_combined.size());
    QDate last;
    if (m_started && combined > 0) {
        const int64_t templateCount = static_cast<int64_t>(m_template.size());
        const int64_t templateDays =
            templateCount == 0 ? kMinTemplateDays : std::clamp<int64_t>(2 * templateCount, kMinTemplateDays, kMaxTemplateDays);
        last = startDate().addDays(combined + templateDays - 1);
    } else {
        last = today().addDays(365);
    }
    if (!m_history.empty() && m_history.rbegin()->first > last)
        last = m_history.rbegin()->first;
    return last;
}

QDate ScheduleCalendarViewModel::shownMonth() const
{
    return firstOfMonth(std::clamp(m_focused, firstDay(), lastDay()));
}

QString ScheduleCalendarViewModel::monthTitle() const
{
    return formatDateBySkeleton(QDateTime(shownMonth(), QTime(12, 0), m_services.timeZone), QStringLiteral("yMMMM"),
                                m_services.locale);
}

int ScheduleCalendarViewModel::monthCount() const
{
    return monthsBetween(firstDay(), lastDay()) + 1;
}

int ScheduleCalendarViewModel::monthIndex() const
{
    return monthsBetween(firstDay(), shownMonth());
}

QVariantMap ScheduleCalendarViewModel::monthAt(int index) const
{
    const QDate month = firstOfMonth(firstDay()).addMonths(index);
    return {{QStringLiteral("year"), month.year()}, {QStringLiteral("month"), month.month() - 1}};
}

bool ScheduleCalendarViewModel::skipToMode() const
{
    return m_state.skipToMode();
}

std::vector<ScheduleEntry> ScheduleCalendarViewModel::entriesForDay(QDate date) const
{
    if (!m_hasPhases)
        return {};
    const int64_t p = position(date);
    if (p < 0)
        return {};
    const auto &combined = m_combined;
    const int64_t nC = static_cast<int64_t>(combined.size());
    if (p >= nC) {
        const auto &templateDays = m_template;
        const int64_t nT = static_cast<int64_t>(templateDays.size());
        if (nT == 0)
            return {};
        const ScheduleEntry &repeated = templateDays[static_cast<size_t>(wrapped(p - nC, nT))];
        return repeated.routineId ? std::vector<ScheduleEntry>{repeated} : std::vector<ScheduleEntry>{};
    }
    const ScheduleEntry &planned = combined[static_cast<size_t>(p)];
    if (planned.isCompleted())
        return {};
    const bool keep = p >= m_current ? !planned.workoutId.has_value() : planned.routineId.has_value();
    return keep ? std::vector<ScheduleEntry>{planned} : std::vector<ScheduleEntry>{};
}

bool ScheduleCalendarViewModel::isEntryFromTemplate(QDate date) const
{
    return m_started && position(date) >= static_cast<int64_t>(m_combined.size());
}

std::vector<WorkoutThread> ScheduleCalendarViewModel::workoutHistoryForDay(QDate date) const
{
    const auto found = m_history.find(date);
    return found == m_history.end() ? std::vector<WorkoutThread>{} : found->second;
}

ScheduleCalendarDay ScheduleCalendarViewModel::day(QDate date, int gridYear, int gridMonth) const
{
    ScheduleCalendarDay tile;
    tile.label = QStringLiteral("%1.").arg(date.day());
    tile.isToday = date == today();
    tile.isSelected = date == m_selected;
    tile.inMonth = date.year() == gridYear && date.month() == gridMonth;
    tile.enabled = date >= firstDay() && date <= lastDay();
    const auto entries = entriesForDay(date);
    const bool fromTemplate = isEntryFromTemplate(date);
    tile.hasEntry = !entries.empty();
    if (m_history.contains(date)) {
        tile.color = QStringLiteral("success");
    } else if (entries.empty()) {
        tile.color = QStringLiteral("background05");
    } else {
        const ScheduleEntry &planned = entries.front();
        const bool hasWorkout = planned.workoutId && !planned.workoutId->empty();
        if (planned.routineId && hasWorkout) {
            if (planned.isMissed == true)
                tile.color = QStringLiteral("error");
            else if (fromTemplate)
                tile.color = QStringLiteral("background10");
            else {
                tile.color = QStringLiteral("success");
                if (*planned.workoutId == ScheduleEntry::kReset)
                    tile.opacity = 0.5;
            }
        } else if (planned.routineId) {
            tile.color = planned.isOffDay == true ? QStringLiteral("primaryAccentDark") : QStringLiteral("primaryAccent");
        } else {
            tile.color = date < today() ? QStringLiteral("background05") : QStringLiteral("background10");
        }
    }
    if (fromTemplate)
        tile.opacity *= 0.5;
    return tile;
}

ScheduleCalendarDay ScheduleCalendarViewModel::cell(int year, int month, int dayOfMonth, int gridYear, int gridMonth,
                                                    int) const
{
    return day(QDate(year, month, dayOfMonth), gridYear, gridMonth);
}

void ScheduleCalendarViewModel::tapDay(int year, int month, int dayOfMonth)
{
    const QDate date(year, month, dayOfMonth);
    if (!date.isValid() || date < firstDay() || date > lastDay())
        return;
    const bool monthChanged = firstOfMonth(date) != shownMonth();
    m_selected = date;
    m_focused = date;
    if (monthChanged)
        emit focusedChanged();
    cellsMayHaveChanged();
    const SchedulePtr schedule = m_state.schedule();
    const auto entries = entriesForDay(date);
    const auto finished = workoutHistoryForDay(date);
    const bool fromTemplate = isEntryFromTemplate(date);
    if (fromTemplate && !entries.empty() && schedule && schedule->isPersonalProgram()) {
        m_templateDay = date;
        emit sheetsChanged();
        return;
    }
    if (m_state.skipToMode() && !entries.empty() && schedule) {
        const ScheduleEntry &planned = entries.front();
        schedule->jumpToDay(planned.phaseIndex.value_or(0), planned.entryIndex.value_or(planned.dayIndex.value_or(0)));
        m_focused = today();
        emit focusedChanged();
        // The jump changed the copy; the mode switch alone would tell the views of an unchanged one.
        m_state.notifyListeners();
        m_state.setSkipToMode(false);
        return;
    }
    if (entries.size() == 1 && finished.empty() && entries.front().routineId) {
        const ScheduleEntry &planned = entries.front();
        m_state.selectDay({.dayIndex = planned.entryIndex.value_or(planned.dayIndex.value_or(0)),
                           .phaseIndex = planned.phaseIndex.value_or(0)},
                          planned.routineId);
        if (m_services.showSelectedRoutinePreview)
            m_services.showSelectedRoutinePreview(true);
        return;
    }
    if (finished.size() == 1 && entries.empty()) {
        if (m_services.openWorkoutLog)
            m_services.openWorkoutLog(finished.front());
        return;
    }
    if (!entries.empty() || !finished.empty())
        openDayList(entries, finished, date);
}

void ScheduleCalendarViewModel::openDayList(std::vector<ScheduleEntry> planned, std::vector<WorkoutThread> finished,
                                            QDate date)
{
    delete m_dayList;
    WorkoutListContentViewModel::Inputs inputs;
    inputs.plannedDays = std::move(planned);
    inputs.finishedWorkouts = std::move(finished);
    inputs.date = date;
    inputs.today = today();
    inputs.locale = m_services.locale;
    m_dayList = new WorkoutListContentViewModel(std::move(inputs), m_services.openWorkoutLog, this);
    emit sheetsChanged();
}

QString ScheduleCalendarViewModel::templateDayText() const
{
    if (!m_templateDay.isValid())
        return {};
    return formatDateBySkeleton(QDateTime(m_templateDay, QTime(12, 0), m_services.timeZone), QStringLiteral("yMMMd"),
                                m_services.locale);
}

WorkoutListContentViewModel *ScheduleCalendarViewModel::dayList() const
{
    return m_dayList;
}

QObject *ScheduleCalendarViewModel::dayListObject() const
{
    return m_dayList;
}

void ScheduleCalendarViewModel::closeTemplateDay()
{
    m_templateDay = QDate();
    emit sheetsChanged();
}

void ScheduleCalendarViewModel::closeDayList()
{
    if (!m_dayList)
        return;
    // The sheet may close from the list's own handler: the model goes once that has returned.
    m_dayList->deleteLater();
    m_dayList = nullptr;
    emit sheetsChanged();
}

bool ScheduleCalendarViewModel::isBottomSheet(double windowWidth)
{
    return adaptiveSheetIsBottomSheet(windowWidth);
}

void ScheduleCalendarViewModel::showMonth(int index)
{
    const QDate month = firstOfMonth(firstDay()).addMonths(index);
    if (index < 0 || index >= monthCount() || month == shownMonth())
        return;
    m_focused = month;
    emit focusedChanged();
    loadWorkoutHistory(month);
}

void ScheduleCalendarViewModel::previousMonth()
{
    showMonth(monthIndex() - 1);
}

void ScheduleCalendarViewModel::nextMonth()
{
    showMonth(monthIndex() + 1);
}

void ScheduleCalendarViewModel::cancelSkipToMode()
{
    m_state.setSkipToMode(false);
}

void ScheduleCalendarViewModel::loadWorkoutHistory(std::optional<QDate> forMonth)
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule || !schedule->id || !m_services.fetchWorkoutThreadUntilTimestamp)
        return;
    const QDate month = firstOfMonth(forMonth.value_or(m_focused));
    const int64_t monthStart = QDateTime(month, QTime(0, 0), m_services.timeZone).toMSecsSinceEpoch();
    const int64_t monthEnd =
        QDateTime(month.addMonths(1).addDays(-1), QTime(23, 59, 59), m_services.timeZone).toMSecsSinceEpoch();
    const int load = ++m_loads;
    const std::string scheduleId = *schedule->id;
    whenDone(
        this, futureOf([&] { return m_services.fetchWorkoutThreadUntilTimestamp(monthStart); }),
        [this, load, scheduleId, monthStart, monthEnd](const std::vector<WorkoutThread> &threads) {
            // Loads overlap when months change quickly: only the latest one may decide what is shown.
            if (load != m_loads)
                return;
            std::map<QDate, std::vector<WorkoutThread>> history;
            for (const WorkoutThread &thread : threads) {
                if (!thread.workout || !thread.workout->finishedAt || thread.workout->programId != scheduleId)
                    continue;
                const int64_t at = *thread.workout->finishedAt;
                if (at < monthStart || at > monthEnd)
                    continue;
                history[dateOf(at)].push_back(thread);
            }
            const int before = monthCount();
            m_history = std::move(history);
            if (monthCount() != before)
                emit rangeChanged();
            cellsMayHaveChanged();
        },
        [](const std::exception &error) { log().warning(std::string("Error loading workout history: ") + error.what()); });
}

void ScheduleCalendarViewModel::stateChanged()
{
    const SchedulePtr schedule = m_state.schedule();
    takeDays();
    emit rangeChanged();
    emit focusedChanged();
    cellsMayHaveChanged();
    // Another schedule object: its own month is loaded; a change inside the same object is not.
    if (schedule.get() != m_loadedFor) {
        m_loadedFor = schedule.get();
        loadWorkoutHistory();
    }
}

void ScheduleCalendarViewModel::cellsMayHaveChanged()
{
    ++m_revision;
    emit cellsChanged();
}

} // namespace movara
