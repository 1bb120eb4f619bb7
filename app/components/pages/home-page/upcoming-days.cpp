#include "components/pages/home-page/upcoming-days.h"

#include "i18n/translations.generated.h"
#include "utils/locale-date-format.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <optional>

namespace movara::home {

namespace {

/// The place of a linked day within the schedule's days of all phases.
std::optional<int64_t> upcomingDayPosition(const SequentialSchedule &schedule, const ScheduleEntry &entry)
{
    const auto *phases = schedule.workingPhases();
    if (!phases || !entry.phaseIndex || !entry.entryIndex)
        return std::nullopt;
    const int64_t phase = *entry.phaseIndex;
    if (phase < 0 || phase >= static_cast<int64_t>(phases->size()))
        return std::nullopt;
    const int64_t day = *entry.entryIndex;
    if (day < 0 || day >= static_cast<int64_t>((*phases)[static_cast<std::size_t>(phase)].schedule.size()))
        return std::nullopt;
    int64_t position = day;
    for (int64_t before = 0; before < phase; ++before)
        position += static_cast<int64_t>((*phases)[static_cast<std::size_t>(before)].schedule.size());
    return position;
}

} // namespace

bool UpcomingDay::hasRoutine() const
{
    return std::any_of(entries.begin(), entries.end(), [](const ScheduleEntry &entry) { return entry.routineId.has_value(); });
}

std::vector<UpcomingDay> getUpcomingDays(const std::vector<std::shared_ptr<SequentialSchedule>> &schedules, int64_t nowMs)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    std::map<QDate, std::vector<ScheduleEntry>> byDate;
    for (const auto &schedule : schedules) {
        if (!schedule)
            continue;
        const int64_t start = schedule->isStarted == true && schedule->startedAt ? *schedule->startedAt : nowMs;
        const QDate startDate = QDateTime::fromMSecsSinceEpoch(start).date();
        for (auto &entry : schedule->upcomingEntires()) {
            const auto position = upcomingDayPosition(*schedule, entry);
            if (!position)
                continue;
            byDate[startDate.addDays(*position)].push_back(std::move(entry));
        }
    }
    std::vector<UpcomingDay> days;
    for (auto &[date, entries] : byDate) {
        if (days.size() == kUpcomingDayLimit)
            break;
        days.push_back(UpcomingDay{date, std::move(entries), date == today});
    }
    return days;
}

QString formatUpcomingDate(const QDate &date, const QDate &today, const QLocale &locale)
{
    const qint64 ahead = today.daysTo(date);
    if (ahead == 0)
        return Texts::instance().program()->todaysWorkout();
    if (ahead == 1)
        return Texts::instance().program()->tomorrowsWorkout();
    const QDateTime noon(date, QTime(12, 0));
    return formatDateBySkeleton(noon, ahead > 6 ? QStringLiteral("MMMd") : QStringLiteral("EEEE"), locale);
}

} // namespace movara::home
