// The local-notification schedule on a fake clock, with a fake notification centre.
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/notifications/local-notifications.service.h"
#include "sdk/service-channel.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace movara;
using movara::test_support::settled;

namespace {

int64_t at(const char *isoLocal, const char *zone)
{
    QDateTime local = QDateTime::fromString(QString::fromLatin1(isoLocal), Qt::ISODate);
    return QDateTime(local.date(), local.time(), QTimeZone(zone)).toMSecsSinceEpoch();
}

class FakeNotifier : public host::Notifier {
public:
    struct Shown {
        std::vector<std::pair<int, std::string>> shown;
        std::vector<int> withdrawn;
        FakeNotifier *notifier = nullptr;
    };
    explicit FakeNotifier(Shown &log) : m_log(log) { m_log.notifier = this; }
    ~FakeNotifier() override { m_log.notifier = nullptr; }
    void show(int id, const std::string &title, const std::string &) override { m_log.shown.emplace_back(id, title); }
    void withdraw(int id) override { m_log.withdrawn.push_back(id); }
    void activate(int id) const { activated(id); }

private:
    Shown &m_log;
};

class LocalNotificationsServiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    int64_t now = at("2024-03-29T12:00:00", "Europe/Berlin");
    FakeNotifier::Shown centre;
    int broughtToFront = 0;
    std::shared_ptr<host::NotificationPermission> permission =
        std::make_shared<host::NotificationPermission>(dir.filePath("permission.json"));
    std::shared_ptr<host::LocalNotificationsService> service = start();
    ServiceChannel channel{appMessenger, host::LocalNotificationsService::kChannel};

    std::shared_ptr<host::LocalNotificationsService> start()
    {
        return host::LocalNotificationsService::create(
            hub.hostMessenger(), host::LocalNotificationsService::Options{
                                     .schedulePath = dir.filePath("schedule.json"),
                                     .now = [this] { return now; },
                                     .permission = permission,
                                     .notifier = std::make_unique<FakeNotifier>(centre),
                                     .bringToFront = [this] { ++broughtToFront; },
                                 });
    }

    void advanceTo(int64_t moment)
    {
        now = moment;
        service->checkDue();
    }

    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const auto &[id, title] : centre.shown)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(LocalNotificationsServiceTest, RepeatsTheDailyReminderAtItsLocalTimeAcrossAClockChange)
{
    permission->request();
    settled(channel.send("zonedSchedule", Json{{"id", 23},
                                              {"title", "Todays Workout"},
                                              {"body", "Push Day"},
                                              {"scheduledDateMs", at("2024-03-29T07:30:00", "Europe/Berlin")},
                                              {"timeZone", "Europe/Berlin"},
                                              {"matchDateTimeComponents", "time"}}));
    ASSERT_EQ(service->schedule().pending().size(), 1u);
    EXPECT_EQ(service->schedule().pending()[0].dueMs, at("2024-03-30T07:30:00", "Europe/Berlin"))
        << "a time of day already past today starts tomorrow";

    advanceTo(at("2024-03-30T07:29:59", "Europe/Berlin"));
    EXPECT_TRUE(centre.shown.empty());
    advanceTo(at("2024-03-30T07:30:00", "Europe/Berlin"));
    EXPECT_EQ(shownIds(), std::vector<int>{23});
    // The clocks go forward in the night to the 31st: the reminder stays at half past seven local time.
    EXPECT_EQ(service->schedule().pending()[0].dueMs, at("2024-03-31T07:30:00", "Europe/Berlin"));
    advanceTo(at("2024-04-02T09:00:00", "Europe/Berlin"));
    EXPECT_EQ(shownIds(), (std::vector<int>{23, 23})) << "days missed while asleep are shown once";
    EXPECT_EQ(service->schedule().pending()[0].dueMs, at("2024-04-03T07:30:00", "Europe/Berlin"));
}

TEST_F(LocalNotificationsServiceTest, ShowsTheUnfinishedWorkoutReminderOnceAndOnlyTheLatestOfItsSchedules)
{
    permission->request();
    const auto scheduleIn2h = [this] {
        settled(channel.send("zonedSchedule", Json{{"id", 99},
                                                  {"title", "Unfinished Workout Reminder"},
                                                  {"scheduledDateMs", now + 7'200'000},
                                                  {"timeZone", "UTC"}}));
    };
    scheduleIn2h();
    const int64_t first = now;
    now += 30 * 60'000;
    scheduleIn2h();
    advanceTo(first + 7'200'000);
    EXPECT_TRUE(centre.shown.empty()) << "the second schedule replaced the first";
    advanceTo(now + 90 * 60'000);
    EXPECT_EQ(shownIds(), std::vector<int>{99});
    advanceTo(now + 86'400'000);
    EXPECT_EQ(shownIds(), std::vector<int>{99});
    EXPECT_TRUE(service->schedule().pending().empty());

    scheduleIn2h();
    settled(channel.send("cancel", Json{{"id", 99}}));
    advanceTo(now + 7'200'000);
    EXPECT_EQ(shownIds(), std::vector<int>{99}) << "a cancelled reminder is not shown";
}

TEST_F(LocalNotificationsServiceTest, ShowsNothingWithoutPermissionAndRefusesBadRequests)
{
    settled(channel.send("show", Json{{"id", 1}, {"title", "Anna"}, {"body", "Hi"}}));
    EXPECT_TRUE(centre.shown.empty());
    EXPECT_EQ(permission->request(), "authorized");
    settled(channel.send("show", Json{{"id", 2}, {"title", "Anna"}, {"body", "Hi"}}));
    EXPECT_EQ(shownIds(), std::vector<int>{2});
    permission->set(host::NotificationPermission::kDenied);
    EXPECT_EQ(permission->request(), "denied") << "a denial is the user's to lift";

    for (const Json &bad : {Json{{"id", "23"}, {"scheduledDateMs", now}, {"timeZone", "UTC"}},
                            Json{{"id", 23}, {"scheduledDateMs", now}, {"timeZone", "Mars/Olympus"}},
                            Json{{"id", 23}, {"scheduledDateMs", 1.5}, {"timeZone", "UTC"}}}) {
        QFuture<void> answer = channel.send("zonedSchedule", bad);
        ASSERT_TRUE(movara::test_support::waitFor(answer));
        EXPECT_THROW(answer.waitForFinished(), embedding::PlatformException) << bad.dump();
    }
    EXPECT_TRUE(service->schedule().pending().empty());
}

TEST_F(LocalNotificationsServiceTest, KeepsTheScheduleAcrossARestartWithoutShowingMissedOnesLate)
{
    permission->request();
    settled(channel.send("zonedSchedule", Json{{"id", 23},
                                              {"title", "Todays Workout"},
                                              {"scheduledDateMs", at("2024-03-30T07:30:00", "Europe/Berlin")},
                                              {"timeZone", "Europe/Berlin"},
                                              {"matchDateTimeComponents", "time"}}));
    settled(channel.send("zonedSchedule",
                         Json{{"id", 99}, {"title", "Unfinished"}, {"scheduledDateMs", now + 7'200'000}, {"timeZone", "UTC"}}));
    ASSERT_TRUE(movara::test_support::waitUntil([this] { return QFile::exists(dir.filePath("schedule.json")); }));
    service.reset();

    now = at("2024-03-31T10:00:00", "Europe/Berlin");
    service = start();
    ASSERT_EQ(service->schedule().pending().size(), 1u) << "the single reminder fell due while closed";
    EXPECT_EQ(service->schedule().pending()[0].id, 23);
    EXPECT_EQ(service->schedule().pending()[0].dueMs, at("2024-04-01T07:30:00", "Europe/Berlin"));
    EXPECT_TRUE(centre.shown.empty());
}

TEST_F(LocalNotificationsServiceTest, ActivatingANotificationOnlyBringsTheProgramForward)
{
    ASSERT_NE(centre.notifier, nullptr);
    centre.notifier->activate(7);
    EXPECT_EQ(broughtToFront, 1);
    EXPECT_TRUE(service->schedule().pending().empty());
}

} // namespace
