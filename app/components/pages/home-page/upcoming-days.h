#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace movara::home {

/// One calendar date of a user's coming training days: the days of every schedule that fall on it.
struct UpcomingDay {
    /// A local calendar date.
    QDate date;
    /// In schedule order, then day order.
    std::vector<ScheduleEntry> entries;
    bool isToday = false;

    bool hasRoutine() const;
};

/// How many dates the home page shows at most.
constexpr std::size_t kUpcomingDayLimit = 4;

/// The first dates of the schedules' upcoming days, earliest first. A day's date counts calendar days from
/// the schedule's start (now for a schedule not started), so that a daylight-saving change moves no day.
/// Dates before today appear when a schedule is behind its plan. A day that is not linked to its place in
/// the schedule is left out.
std::vector<UpcomingDay> getUpcomingDays(const std::vector<std::shared_ptr<SequentialSchedule>> &schedules,
                                         int64_t nowMs);

/// The date chip of a day: "Today's Workout", "Tomorrow's Workout", the weekday up to six days ahead and in
/// the past, and month and day further ahead. Dates are compared on the calendar.
QString formatUpcomingDate(const QDate &date, const QDate &today, const QLocale &locale);

} // namespace movara::home
