// The App's reminders over a fake notification platform, with the App's English texts.
#include "blocs/notifications.h"
#include "support/event-loop.h"
#include "support/english-record-texts.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class FakePlatform : public ILocalNotificationsPlatform {
public:
    std::string zone = "Europe/Berlin";
    bool failing = false;
    std::vector<ZonedNotification> scheduled;
    std::vector<int> cancelled;
    std::vector<std::tuple<int, std::string, std::string, std::string>> shown;

    QFuture<void> initialize() override { return answer(); }
    QFuture<void> show(int id, const std::string &title, const std::string &body, const std::string &payload) override
    {
        shown.emplace_back(id, title, body, payload);
        return answer();
    }
    QFuture<void> zonedSchedule(const ZonedNotification &notification) override
    {
        if (!failing)
            scheduled.push_back(notification);
        return answer();
    }
    QFuture<void> cancel(int id) override
    {
        cancelled.push_back(id);
        return answer();
    }
    QFuture<std::string> localTimezone() override { return QtFuture::makeReadyFuture(zone); }

private:
    QFuture<void> answer() const
    {
        if (failing)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("service gone")));
        return QtFuture::makeReadyFuture();
    }
};

class NotificationsTest : public ::testing::Test {
protected:
    bool wasLogged(const std::string &message) const
    {
        return std::find(logged.begin(), logged.end(), message) != logged.end();
    }
    /// Runs the routine to its end; it must never fail.
    void run(QFuture<void> routine)
    {
        drainEvents();
        ASSERT_TRUE(routine.isFinished());
        EXPECT_NO_THROW(routine.waitForFinished());
    }

    test::EnglishRecordTexts english;
    std::vector<std::string> logged;
    Logger::Subscription listening = [this] {
        Logger::setRootLevel(LogLevel::all);
        return Logger::listen([this](const LogRecord &record) { logged.push_back(record.message); });
    }();
    FakePlatform platform;
    std::string icon = "ic_stat_movara";
    bool reminderEnabled = true;
    bool workoutRunning = true;
    int64_t now = 1'711'800'000'000;
    std::vector<std::pair<std::string, std::string>> fatal;
    LocalNotifications notifications{LocalNotifications::Services{
        .platform = &platform,
        .notificationIcon = [this] { return icon; },
        .unfinishedWorkoutReminderEnabled = [this] { return reminderEnabled; },
        .hasRunningWorkoutPlayer = [this] { return workoutRunning; },
        .now = [this] { return now; },
        .reportFatal = [this](const std::string &context, const std::string &error) { fatal.emplace_back(context, error); },
    }};
};

TEST_F(NotificationsTest, SchedulesTheDailyReminderInTheDeviceZoneTitledByItsRoutine)
{
    const QDateTime seven(QDate(2024, 4, 2), QTime(7, 0), Qt::LocalTime);
    run(notifications.setWorkoutReminderNotification(seven, std::string("Push Day")));
    run(notifications.setWorkoutReminderNotification(seven, std::nullopt));
    ASSERT_EQ(platform.scheduled.size(), 2u);
    const ZonedNotification &named = platform.scheduled[0];
    EXPECT_EQ(named.id, 23);
    EXPECT_EQ(named.title, "Todays Workout");
    EXPECT_EQ(named.body, "Push Day");
    EXPECT_EQ(named.scheduledDateMs, seven.toMSecsSinceEpoch());
    EXPECT_EQ(named.timeZone, "Europe/Berlin");
    EXPECT_TRUE(named.repeatDailyAtTime);
    EXPECT_EQ(platform.scheduled[1].title, "You have a workout scheduled for today");
    EXPECT_EQ(platform.scheduled[1].body, "You have a workout scheduled for today");
    const std::string zoned = seven.toTimeZone(QTimeZone("Europe/Berlin")).toString(Qt::ISODateWithMs).toStdString();
    EXPECT_TRUE(wasLogged("SCHEDULING NOTIFICATION: Push Day at " + zoned + " "));
    EXPECT_TRUE(wasLogged("SCHEDULING NOTIFICATION: null at " + zoned + " "));

    run(notifications.clearWorkoutReminderNotification());
    EXPECT_EQ(platform.cancelled, std::vector<int>{23});
    EXPECT_TRUE(wasLogged("SCHEDULING NOTIFICATION CANCELED"));
}

TEST_F(NotificationsTest, SkipsTheDailyReminderWithoutIconOrUsableTimeZone)
{
    const QDateTime seven(QDate(2024, 4, 2), QTime(7, 0), Qt::LocalTime);
    icon.clear();
    run(notifications.setWorkoutReminderNotification(seven, std::nullopt));
    run(notifications.scheduleUnfinishedWorkoutReminder());
    EXPECT_TRUE(wasLogged("ANDROID_NOTIFICATION_ICON not set, skipping notification"));
    EXPECT_TRUE(wasLogged("ANDROID_NOTIFICATION_ICON not set, skipping unfinished workout notification"));
    run(notifications.clearUnfinishedWorkoutReminder());
    EXPECT_EQ(platform.cancelled, std::vector<int>{99}) << "cancelling works without an icon";

    icon = "ic_stat_movara";
    platform.zone = "";
    run(notifications.setWorkoutReminderNotification(seven, std::nullopt));
    EXPECT_TRUE(wasLogged("Empty timezone identifier received"));
    EXPECT_TRUE(fatal.empty());

    platform.zone = "Mars/Olympus_Mons";
    run(notifications.setWorkoutReminderNotification(seven, std::nullopt));
    ASSERT_EQ(fatal.size(), 1u);
    EXPECT_EQ(fatal[0].first, "setWorkoutReminderNotification time zone conversion");
    EXPECT_TRUE(platform.scheduled.empty());
}

TEST_F(NotificationsTest, RemindsOfAnUnfinishedWorkoutTwoHoursAfterTheAppWentInactive)
{
    reminderEnabled = false;
    run(notifications.scheduleUnfinishedWorkoutReminder());
    reminderEnabled = true;
    workoutRunning = false;
    run(notifications.scheduleUnfinishedWorkoutReminder());
    EXPECT_TRUE(platform.scheduled.empty()) << "switched off, or no running workout player";

    workoutRunning = true;
    run(notifications.scheduleUnfinishedWorkoutReminder());
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].id, 99);
    EXPECT_EQ(platform.scheduled[0].scheduledDateMs, now + 7'200'000);
    EXPECT_FALSE(platform.scheduled[0].repeatDailyAtTime);
    EXPECT_EQ(platform.scheduled[0].title, "Unfinished Workout Reminder");
    EXPECT_EQ(platform.scheduled[0].body,
              "You have an unfinished workout without recent activity. Do you want to continue or finish it?");
}

TEST_F(NotificationsTest, ReportsFailuresAsFatalWithoutFailingTheCaller)
{
    platform.failing = true;
    run(notifications.initializeNotifications());
    run(notifications.scheduleUnfinishedWorkoutReminder());
    run(notifications.clearUnfinishedWorkoutReminder());
    run(notifications.setWorkoutReminderNotification(QDateTime::currentDateTime(), std::nullopt));
    run(notifications.clearWorkoutReminderNotification());
    std::vector<std::string> contexts;
    for (const auto &[context, error] : fatal) {
        contexts.push_back(context);
        EXPECT_EQ(error, "service gone");
    }
    EXPECT_EQ(contexts, (std::vector<std::string>{"initializeNotifications", "scheduleUnfinishedWorkoutReminder",
                                                  "clearUnfinishedWorkoutReminder", "setWorkoutReminderNotification",
                                                  "clearWorkoutReminderNotification"}));
    EXPECT_TRUE(wasLogged("Notifications initialization failed: service gone"));
    EXPECT_FALSE(wasLogged("Notifications initialized"));
}

} // namespace
