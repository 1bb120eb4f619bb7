#pragma once

#include "blocs/start-up-holders.interface.h"
#include "sdk/local-notifications.client.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The App's local notifications: the daily workout reminder, the reminder of a workout left unfinished,
/// and the local copy of a chat message. No routine fails towards its caller: failures are logged and
/// reported to crash reporting as fatal.
class LocalNotifications : public QObject, public IUnfinishedWorkoutReminder {
    Q_OBJECT
public:
    static constexpr int kWorkoutReminderId = 23;
    static constexpr int kUnfinishedWorkoutReminderId = 99;
    static constexpr int64_t kUnfinishedWorkoutDelayMs = 7'200'000;

    struct Services {
        ILocalNotificationsPlatform *platform = nullptr;
        /// The edition's notification icon; an empty one switches both reminders off.
        std::function<std::string()> notificationIcon;
        /// The preference "ENABLE_UNFINISHED_WORKOUT_REMINDER".
        std::function<bool()> unfinishedWorkoutReminderEnabled;
        /// Whether a sets-and-reps or circuit workout is running; cardio and follow-along get no reminder.
        std::function<bool()> hasRunningWorkoutPlayer;
        std::function<int64_t()> now;
        /// Reports a caught failure as fatal, with the routine it happened in.
        std::function<void(const std::string &context, const std::string &error)> reportFatal;
    };

    explicit LocalNotifications(Services services, QObject *parent = nullptr);

    QFuture<void> initializeNotifications();
    /// Schedules the daily workout reminder at the moment (device-local date and time), repeating at its
    /// time of day; titled with the routine's name when there is one.
    QFuture<void> setWorkoutReminderNotification(const QDateTime &moment, const std::optional<std::string> &routineName);
    QFuture<void> clearWorkoutReminderNotification();
    /// Schedules the unfinished-workout reminder two hours ahead, in place of a pending one.
    QFuture<void> scheduleUnfinishedWorkoutReminder() override;
    QFuture<void> clearUnfinishedWorkoutReminder() override;
    /// Shows a notification now; for the chat messages that arrive while the app is in front.
    QFuture<void> showNow(int id, const std::string &title, const std::string &body, const std::string &payload);

private:
    /// Settles when the step does, never failing: a failure is logged as severe with the message and
    /// reported as fatal with the context.
    QFuture<void> guarded(QFuture<void> step, const std::string &context, const std::string &severeMessage);
    QFuture<void> scheduleAt(const QDateTime &moment, const std::optional<std::string> &routineName,
                             const std::string &zoneId);

    Services m_services;
};

} // namespace movara
