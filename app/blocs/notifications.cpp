#include "blocs/notifications.h"

#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>
#include <QTimeZone>

#include <memory>
#include <stdexcept>

namespace movara {

namespace {

std::string notificationsText(const char *key)
{
    return services::text(std::string("app.notifications.") + key);
}

} // namespace

LocalNotifications::LocalNotifications(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

QFuture<void> LocalNotifications::guarded(QFuture<void> step, const std::string &context, const std::string &severeMessage)
{
    auto done = startedPromise<void>();
    whenDone(
        this, std::move(step), [done] { done->finish(); },
        [this, done, context, severeMessage](const std::exception &error) {
            m_services.reportFatal(context, error.what());
            log().severe(severeMessage + error.what());
            done->finish();
        });
    return done->future();
}

QFuture<void> LocalNotifications::initializeNotifications()
{
    log().info("Notifications initializing");
    // The time-zone database is the system's, through QTimeZone; the reminders work with absolute moments.
    QFuture<void> initialized = futureOf([this] { return m_services.platform->initialize(); });
    return guarded(thenFor<void>(this, initialized, [] { log().info("Notifications initialized"); }),
                   "initializeNotifications", "Notifications initialization failed: ");
}

QFuture<void> LocalNotifications::setWorkoutReminderNotification(const QDateTime &moment,
                                                                 const std::optional<std::string> &routineName)
{
    try {
        if (m_services.notificationIcon().empty()) {
            log().warning("ANDROID_NOTIFICATION_ICON not set, skipping notification");
            return QtFuture::makeReadyFuture();
        }
    } catch (const std::exception &error) {
        return guarded(QtFuture::makeExceptionalFuture(std::current_exception()), "setWorkoutReminderNotification",
                       "setWorkoutReminderNotification: ");
    }
    log().info("Schedule notification for " + moment.toString(Qt::ISODateWithMs).toStdString());
    auto done = startedPromise<void>();
    QFuture<std::string> zone = futureOf([this] { return m_services.platform->localTimezone(); });
    whenDone(
        this, zone,
        [this, done, moment, routineName](const std::string &zoneId) {
            if (zoneId.empty()) {
                log().severe("Empty timezone identifier received");
                done->finish();
                return;
            }
            whenDone(this, scheduleAt(moment, routineName, zoneId), [done] { done->finish(); },
                     [done](const std::exception &) { done->finish(); });
        },
        [this, done](const std::exception &error) {
            log().severe(std::string("Time zone conversion failed: ") + error.what());
            m_services.reportFatal("setWorkoutReminderNotification time zone conversion", error.what());
            done->finish();
        });
    return done->future();
}

QFuture<void> LocalNotifications::scheduleAt(const QDateTime &moment, const std::optional<std::string> &routineName,
                                             const std::string &zoneId)
{
    const QTimeZone zone(QByteArray::fromStdString(zoneId));
    if (!zone.isValid()) {
        const std::string error = "the time-zone database holds no zone " + zoneId;
        log().severe("Time zone conversion failed: " + error);
        m_services.reportFatal("setWorkoutReminderNotification time zone conversion", error);
        return QtFuture::makeReadyFuture();
    }
    const QDateTime zoned = moment.toTimeZone(zone);
    log().info(zoned.toString(Qt::ISODateWithMs).toStdString());
    log().info("SCHEDULING NOTIFICATION: " + routineName.value_or("null") + " at " +
               zoned.toString(Qt::ISODateWithMs).toStdString() + " ");
    const std::string scheduledForToday = notificationsText("scheduledWorkout.youHaveAWorkoutScheduledForToday");
    const ZonedNotification notification{
        .id = kWorkoutReminderId,
        .title = routineName ? notificationsText("scheduledWorkout.todaysWorkout") : scheduledForToday,
        .body = routineName.value_or(scheduledForToday),
        .payload = {},
        .scheduledDateMs = zoned.toMSecsSinceEpoch(),
        .timeZone = zoneId,
        .repeatDailyAtTime = true,
    };
    return guarded(futureOf([this, &notification] { return m_services.platform->zonedSchedule(notification); }),
                   "setWorkoutReminderNotification", "setWorkoutReminderNotification: ");
}

QFuture<void> LocalNotifications::clearWorkoutReminderNotification()
{
    log().info("SCHEDULING NOTIFICATION CANCELED");
    return guarded(futureOf([this] { return m_services.platform->cancel(kWorkoutReminderId); }),
                   "clearWorkoutReminderNotification", "clearWorkoutReminderNotification: ");
}

QFuture<void> LocalNotifications::scheduleUnfinishedWorkoutReminder()
{
    if (!m_services.unfinishedWorkoutReminderEnabled() || !m_services.hasRunningWorkoutPlayer())
        return QtFuture::makeReadyFuture();
    return guarded(futureOf([this] {
                       if (m_services.notificationIcon().empty()) {
                           log().warning("ANDROID_NOTIFICATION_ICON not set, skipping unfinished workout notification");
                           return QtFuture::makeReadyFuture();
                       }
                       return m_services.platform->zonedSchedule(ZonedNotification{
                           .id = kUnfinishedWorkoutReminderId,
                           .title = notificationsText("unfinishedWorkoutReminder.unfinishedWorkoutReminder"),
                           .body = notificationsText("unfinishedWorkoutReminder.unfinishedWorkoutReminderDescription"),
                           .payload = {},
                           .scheduledDateMs = m_services.now() + kUnfinishedWorkoutDelayMs,
                           .timeZone = "UTC",
                           .repeatDailyAtTime = false,
                       });
                   }),
                   "scheduleUnfinishedWorkoutReminder", "scheduleUnfinishedWorkoutReminder: ");
}

QFuture<void> LocalNotifications::clearUnfinishedWorkoutReminder()
{
    return guarded(futureOf([this] { return m_services.platform->cancel(kUnfinishedWorkoutReminderId); }),
                   "clearUnfinishedWorkoutReminder", "clearUnfinishedWorkoutReminder: ");
}

QFuture<void> LocalNotifications::showNow(int id, const std::string &title, const std::string &body,
                                          const std::string &payload)
{
    return guarded(futureOf([&] { return m_services.platform->show(id, title, body, payload); }),
                   "showNotification", "showNotification: ");
}

} // namespace movara
