#include "sdk/local-notifications.client.h"

namespace movara {

QFuture<void> LocalNotificationsClient::initialize()
{
    // Nothing is requested of the user at initialisation; when the app is in front, a notification is
    // still presented as a banner with its sound.
    return m_channel.send("initialize", Json{{"settings",
                                              {{"requestAlertPermission", false},
                                               {"requestSoundPermission", false},
                                               {"requestBadgePermission", false},
                                               {"presentAlert", true},
                                               {"presentSound", true},
                                               {"presentBadge", true},
                                               {"presentBanner", true},
                                               {"presentList", true}}}});
}

QFuture<void> LocalNotificationsClient::show(int id, const std::string &title, const std::string &body,
                                             const std::string &payload)
{
    return m_channel.send("show", Json{{"id", id}, {"title", title}, {"body", body}, {"payload", payload}});
}

QFuture<void> LocalNotificationsClient::zonedSchedule(const ZonedNotification &n)
{
    Json arguments{{"id", n.id},       {"title", n.title},    {"body", n.body},
                   {"payload", n.payload}, {"scheduledDateMs", n.scheduledDateMs}, {"timeZone", n.timeZone}};
    if (n.repeatDailyAtTime)
        arguments["matchDateTimeComponents"] = "time";
    return m_channel.send("zonedSchedule", arguments);
}

QFuture<void> LocalNotificationsClient::cancel(int id)
{
    return m_channel.send("cancel", Json{{"id", id}});
}

QFuture<std::string> LocalNotificationsClient::localTimezone()
{
    return m_timezone.call("getLocalTimezone").then([](const Json &reply) {
        return reply.is_string() ? reply.get<std::string>() : std::string();
    });
}

} // namespace movara
