#pragma once

// Schedules for tests, written as day codes, on the Central European calendar with its daylight-saving
// changes (POSIX rules, so that no zone database is needed).
//
// Day codes: '.' a rest day, an upper-case letter an open workout day of that routine, a lower-case letter a
// done workout day of the upper-case routine, '!' a workout day marked "missed", '^' a day marked "reset",
// '_' a missed placeholder.

#include "models/schedule/sequential-schedule.model.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace movara::test {

/// Pins the local time zone for its lifetime.
class CentralEuropeanTime {
public:
    CentralEuropeanTime()
    {
        if (const char *previous = std::getenv("TZ"))
            m_previous = previous;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~CentralEuropeanTime()
    {
        if (m_previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_previous.c_str(), 1);
        tzset();
    }
    CentralEuropeanTime(const CentralEuropeanTime &) = delete;
    CentralEuropeanTime &operator=(const CentralEuropeanTime &) = delete;

private:
    std::string m_previous;
};

/// Epoch milliseconds of a local wall-clock time.
inline int64_t localMs(int year, int month, int day, int hour = 0, int minute = 0)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts)) * 1000;
}

inline SchedulePhase phaseOf(const std::string &codes, const std::string &phaseId = "")
{
    SchedulePhase phase;
    if (!phaseId.empty())
        phase.id = phaseId;
    for (const char code : codes) {
        ScheduleEntry day;
        if (std::isalpha(static_cast<unsigned char>(code))) {
            day.routineId = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(code))));
            if (std::islower(static_cast<unsigned char>(code))) {
                day.workoutId = "done-" + std::string(1, code);
                day.finishedAt = 1;
            }
        } else if (code == '!') {
            day.routineId = "X";
            day.workoutId = ScheduleEntry::kMissed;
            day.isMissed = true;
        } else if (code == '^') {
            day.workoutId = ScheduleEntry::kReset;
        } else if (code == '_') {
            day.isMissed = true;
        }
        phase.schedule.push_back(day);
    }
    return phase;
}

inline std::string codesOf(const std::vector<ScheduleEntry> &days)
{
    std::string codes;
    for (const auto &day : days) {
        if (day.workoutId == ScheduleEntry::kReset)
            codes += '^';
        else if (!day.routineId)
            codes += day.isMissed == true ? '_' : '.';
        else if (day.workoutId == ScheduleEntry::kMissed)
            codes += '!';
        else if (day.workoutId)
            codes += static_cast<char>(std::tolower(static_cast<unsigned char>((*day.routineId)[0])));
        else
            codes += (*day.routineId)[0];
    }
    return codes;
}

inline std::string codesOf(const SchedulePhase &phase)
{
    return codesOf(phase.schedule);
}

/// A started schedule of the signed-in user "me" with the phases, not yet initialised.
inline SequentialSchedule startedSchedule(std::vector<SchedulePhase> phases, int64_t startedAt, int64_t missedBehaviour = 0)
{
    SequentialSchedule schedule;
    schedule.id = "s1";
    schedule.uid = "me";
    schedule.isStarted = true;
    schedule.startedAt = startedAt;
    schedule.handleMissedWorkouts = missedBehaviour;
    schedule.phases = std::move(phases);
    return schedule;
}

} // namespace movara::test
