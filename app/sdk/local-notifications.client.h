#pragma once

#include "sdk/service-channel.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// A notification to show at a moment, once or every day at that moment's time of day in its zone.
struct ZonedNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string payload;
    int64_t scheduledDateMs = 0;
    std::string timeZone;
    bool repeatDailyAtTime = false;
};

/// The platform's local notifications and the device's time zone, as the App reaches them.
class ILocalNotificationsPlatform {
public:
    virtual ~ILocalNotificationsPlatform() = default;
    virtual QFuture<void> initialize() = 0;
    /// Shows it now, in place of a notification with the same identifier.
    virtual QFuture<void> show(int id, const std::string &title, const std::string &body, const std::string &payload) = 0;
    /// Takes the place of a pending notification with the same identifier.
    virtual QFuture<void> zonedSchedule(const ZonedNotification &notification) = 0;
    virtual QFuture<void> cancel(int id) = 0;
    /// The device's IANA time-zone id; "" when it names none.
    virtual QFuture<std::string> localTimezone() = 0;
};

/// The client of the host's local-notification and time-zone services.
class LocalNotificationsClient : public ILocalNotificationsPlatform {
public:
    static constexpr const char *kChannel = "movara/local_notifications";
    static constexpr const char *kTimezoneChannel = "movara/timezone";

    explicit LocalNotificationsClient(embedding::BinaryMessenger &messenger)
        : m_channel(messenger, kChannel), m_timezone(messenger, kTimezoneChannel)
    {
    }

    QFuture<void> initialize() override;
    QFuture<void> show(int id, const std::string &title, const std::string &body, const std::string &payload) override;
    QFuture<void> zonedSchedule(const ZonedNotification &notification) override;
    QFuture<void> cancel(int id) override;
    QFuture<std::string> localTimezone() override;

private:
    ServiceChannel m_channel;
    ServiceChannel m_timezone;
};

} // namespace movara
