#pragma once

#include <QFuture>

#include <functional>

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

private:
    Services m_services;
};

} // namespace movara
