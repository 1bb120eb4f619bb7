#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/notifications/notification-permission.h"
#include "host/services/notifications/notification-schedule.h"
#include "host/services/notifications/notifier.h"
#include "host/services/service-kit/method-table.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace movara::host {

/// Local notifications: shown at once or at a moment, once or every day at a time of day, through the
/// desktop's notification centre. The schedule is kept in a file and armed again when the program starts,
/// so reminders outlive a run of it; they are shown only while the program runs and only with the user's
/// permission. Activating a notification brings the program's window to the front.
///
/// Method channel "movara/local_notifications": "initialize" {settings} -> true; "show" {id, title, body,
/// payload}; "zonedSchedule" {id, title, body, payload, scheduledDateMs, timeZone, matchDateTimeComponents:
/// "time" to repeat daily}; "cancel" {id}; "cancelAll"; "pendingNotificationRequests" -> [{id, title, body,
/// payload}].
class LocalNotificationsService : public std::enable_shared_from_this<LocalNotificationsService> {
public:
    static constexpr const char *kChannel = "movara/local_notifications";

    struct Options {
        /// Where the schedule is kept.
        QString schedulePath;
        std::function<int64_t()> now;
        std::shared_ptr<NotificationPermission> permission;
        std::unique_ptr<Notifier> notifier;
        /// Called when the user activates a notification; by default the program's windows come forward.
        std::function<void()> bringToFront;
    };

    static std::shared_ptr<LocalNotificationsService> create(embedding::BinaryMessenger &messenger, Options options);
    static void registerWith(embedding::PluginRegistrar &registrar);

    /// Shows what is due now and arms the timer for what comes next.
    void checkDue();
    const NotificationSchedule &schedule() const { return m_schedule; }

private:
    explicit LocalNotificationsService(Options options);
    void initialize(const ServiceArgs &args, const ServiceReply &reply);
    void show(const ServiceArgs &args, const ServiceReply &reply);
    void zonedSchedule(const ServiceArgs &args, const ServiceReply &reply);
    void cancel(const ServiceArgs &args, const ServiceReply &reply);
    void cancelAll(const ServiceArgs &args, const ServiceReply &reply);
    void pendingNotificationRequests(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<LocalNotificationsService> kMethods;

    void present(int id, const std::string &title, const std::string &body);
    /// Keeps the schedule in its file and arms the timer for its next moment.
    void scheduleChanged();
    void arm();

    Options m_options;
    NotificationSchedule m_schedule;
    QTimer m_timer;
    OwnServiceWorker m_worker;
};

/// The device's time zone. Method channel "movara/timezone": "getLocalTimezone" -> the IANA id ("" when
/// the system names none).
class TimezoneService {
public:
    static constexpr const char *kChannel = "movara/timezone";
    static void registerWith(embedding::PluginRegistrar &registrar);
    static std::shared_ptr<TimezoneService> create(embedding::BinaryMessenger &messenger);

private:
    void getLocalTimezone(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<TimezoneService> kMethods;
    OwnServiceWorker m_worker;
};

} // namespace movara::host
