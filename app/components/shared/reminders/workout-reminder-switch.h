#pragma once

#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AppSettings;

/// Switches the daily workout reminder on and off, the same way wherever the user does it: on schedules the
/// reminder of every cached program for its next workout day (which does nothing without a stored time or
/// for a program that is not running); off cancels the pending reminder first.
class WorkoutReminderSwitch {
public:
    struct Services {
        AppSettings *settings = nullptr;
        /// Starts each cached program's reminder for its next workout day; not awaited.
        std::function<void()> scheduleNextWorkoutReminders;
        /// Cancels the pending daily reminder; not awaited.
        std::function<QFuture<void>()> clearWorkoutReminderNotification;
    };

    explicit WorkoutReminderSwitch(Services services) : m_services(std::move(services)) {}

    void switchOn() const;
    void switchOff() const;

    /// The one program whose next workout day the daily reminder announces: the signed-in user's own started
    /// personal program. The reminder is a single notification, so every other cached program (a client's,
    /// a template, another program of the user) would only replace it; none when there is no such program.
    static SchedulePtr reminderProgram(const std::vector<SchedulePtr> &cached, const std::optional<std::string> &uid);

private:
    Services m_services;
};

} // namespace movara
