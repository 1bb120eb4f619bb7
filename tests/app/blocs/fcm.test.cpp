// Push messaging over a fake push service and a fake notification platform.
#include "blocs/fcm.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class FakePush : public IPushMessaging {
public:
    PushAuthorizationStatus status = PushAuthorizationStatus::notDetermined;
    PushAuthorizationStatus afterRequest = PushAuthorizationStatus::authorized;
    bool failing = false;
    std::optional<std::string> token = "token-1";
    int deletes = 0;
    int messageListeners = 0;
    std::function<void(const std::string &)> refresh;
    std::function<void(const RemoteMessage &)> deliver;

    QFuture<PushAuthorizationStatus> getNotificationSettings() override { return answer(status); }
    QFuture<PushAuthorizationStatus> requestPermission() override
    {
        status = afterRequest;
        return answer(status);
    }
    QFuture<std::optional<std::string>> getToken() override { return answer(token); }
    QFuture<void> deleteToken() override
    {
        ++deletes;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> setForegroundNotificationPresentationOptions(bool, bool, bool) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> openNotificationSettings() override { return QtFuture::makeReadyFuture(); }
    std::unique_ptr<ListenerRegistration> onTokenRefresh(std::function<void(const std::string &)> handler) override
    {
        refresh = std::move(handler);
        return std::make_unique<None>();
    }
    std::unique_ptr<ListenerRegistration> onMessage(std::function<void(const RemoteMessage &)> handler) override
    {
        ++messageListeners;
        deliver = std::move(handler);
        return std::make_unique<None>();
    }

private:
    struct None : ListenerRegistration {
        void cancel() override {}
    };
    template <typename T> QFuture<T> answer(T value) const
    {
        if (failing)
            return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error("push service gone")));
        return QtFuture::makeReadyFuture(value);
    }
};

class FakeNotificationPlatform : public ILocalNotificationsPlatform {
public:
    std::vector<std::tuple<int, std::string, std::string, std::string>> shown;
    QFuture<void> initialize() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> show(int id, const std::string &title, const std::string &body, const std::string &payload) override
    {
        shown.emplace_back(id, title, body, payload);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> zonedSchedule(const ZonedNotification &) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> cancel(int) override { return QtFuture::makeReadyFuture(); }
    QFuture<std::string> localTimezone() override { return QtFuture::makeReadyFuture(std::string("UTC")); }
};

class PushMessagingTest : public ::testing::Test {
protected:
    void run(QFuture<void> routine)
    {
        drainEvents();
        ASSERT_TRUE(routine.isFinished());
        EXPECT_NO_THROW(routine.waitForFinished());
    }
    void deliver(std::map<std::string, std::string> data, std::optional<RemoteMessage::Notification> notification)
    {
        ASSERT_TRUE(push.deliver);
        push.deliver(RemoteMessage{"m", std::move(notification), std::move(data)});
        drainEvents();
    }
    bool wasLogged(const std::string &message) const
    {
        return std::find(logged.begin(), logged.end(), message) != logged.end();
    }

    std::vector<std::string> logged;
    Logger::Subscription listening = [this] {
        Logger::setRootLevel(LogLevel::all);
        return Logger::listen([this](const LogRecord &record) { logged.push_back(record.message); });
    }();
    FakePush push;
    FakeNotificationPlatform platform;
    movara::test_support::FakePreferences preferences;
    std::optional<std::string> uid = "bob";
    int idsMade = 0;
    std::map<std::string, std::map<std::string, std::string>> userTokens;
    std::vector<std::string> nonFatal;
    LocalNotifications notifications{LocalNotifications::Services{
        .platform = &platform,
        .notificationIcon = [] { return std::string("icon"); },
        .unfinishedWorkoutReminderEnabled = [] { return true; },
        .hasRunningWorkoutPlayer = [] { return false; },
        .now = [] { return int64_t(0); },
        .reportFatal = [](const std::string &, const std::string &) {},
    }};
    PushMessaging fcm{PushMessaging::Services{
        .push = &push,
        .notifications = &notifications,
        .signedInUid = [this] { return uid; },
        .preferences = &preferences,
        .newDeviceId = [this] { return "device-" + std::to_string(++idsMade); },
        .addToken =
            [this](const std::string &user, const std::string &device, const std::string &token) {
                userTokens[user][device] = token;
                return QtFuture::makeReadyFuture();
            },
        .removeToken =
            [this](const std::string &user, const std::string &device) {
                userTokens[user].erase(device);
                return QtFuture::makeReadyFuture();
            },
        .reportNonFatal = [this](const std::string &context, const std::string &) { nonFatal.push_back(context); },
    }};
};

TEST_F(PushMessagingTest, StoresTheTokenOnlyOncePermittedAndUnderOneDeviceIdForGood)
{
    run(fcm.initializeFCM());
    EXPECT_TRUE(userTokens.empty()) << "no token without permission, and no prompt";
    EXPECT_TRUE(wasLogged("FCM permission status (no prompt): notDetermined"));

    push.status = PushAuthorizationStatus::provisional;
    run(fcm.initializeFCM());
    EXPECT_EQ(userTokens["bob"], (std::map<std::string, std::string>{{"device-1", "token-1"}}));
    EXPECT_EQ(std::get<std::string>(preferences.values.at("fcm_device_id")), "device-1");
    EXPECT_TRUE(wasLogged("FCM token obtained"));
    for (const auto &line : logged)
        EXPECT_EQ(line.find("token-1"), std::string::npos) << "the token is never logged: " << line;

    // Sign-out removes this device's entry only and keeps the device id; the next user gets the same id.
    userTokens["bob"]["laptop"] = "token-9";
    run(fcm.removeFcmToken());
    EXPECT_EQ(userTokens["bob"], (std::map<std::string, std::string>{{"laptop", "token-9"}}));
    EXPECT_EQ(push.deletes, 1);
    uid = "anna";
    push.token = "token-2";
    run(fcm.initializeFCM());
    EXPECT_EQ(userTokens["anna"], (std::map<std::string, std::string>{{"device-1", "token-2"}}));
    EXPECT_EQ(idsMade, 1);
}

TEST_F(PushMessagingTest, RepeatedSetUpAttachesOneForegroundListenerThatShowsOthersChatMessages)
{
    push.status = PushAuthorizationStatus::authorized;
    run(fcm.initializeFCM());
    run(fcm.initializeFCM());
    (void)fcm.requestFCMPermission();
    drainEvents();
    EXPECT_EQ(push.messageListeners, 1);

    deliver({{"senderUid", "anna"}, {"threadId", "t1"}}, RemoteMessage::Notification{"Anna", "How did it go?"});
    deliver({{"senderUid", "bob"}, {"threadId", "t1"}}, RemoteMessage::Notification{"Bob", "Great"});
    deliver({{"senderUid", "anna"}}, std::nullopt);
    deliver({{"threadId", "t2"}}, RemoteMessage::Notification{"Coach", "Welcome"});
    ASSERT_EQ(platform.shown.size(), 2u) << "one each, none for the user's own or data-only messages";
    EXPECT_EQ(platform.shown[0], std::make_tuple(std::get<0>(platform.shown[0]), std::string("Anna"),
                                                 std::string("How did it go?"), std::string("t1")));
    EXPECT_NE(std::get<0>(platform.shown[0]), std::get<0>(platform.shown[1]));

    push.refresh("token-3");
    drainEvents();
    EXPECT_EQ(userTokens["bob"], (std::map<std::string, std::string>{{"device-1", "token-3"}}));
    EXPECT_TRUE(wasLogged("FCM token refreshed"));
    uid.reset();
    push.refresh("token-4");
    drainEvents();
    EXPECT_EQ(userTokens.size(), 1u) << "a refresh while nobody is signed in writes nothing";
    EXPECT_EQ(userTokens["bob"].at("device-1"), "token-3");
}

TEST_F(PushMessagingTest, AsksForPermissionAndReportsFailuresAsNonFatal)
{
    QFuture<PushAuthorizationStatus> granted = fcm.requestFCMPermission();
    drainEvents();
    EXPECT_EQ(granted.result(), PushAuthorizationStatus::authorized);
    EXPECT_TRUE(wasLogged("FCM permission status (after request): authorized"));
    EXPECT_EQ(userTokens["bob"].size(), 1u);

    push.failing = true;
    QFuture<PushAuthorizationStatus> failed = fcm.requestFCMPermission();
    run(fcm.initializeFCM());
    drainEvents();
    EXPECT_EQ(failed.result(), PushAuthorizationStatus::notDetermined);
    EXPECT_EQ(nonFatal, (std::vector<std::string>{"requestFCMPermission", "initializeFCM"}));
}

} // namespace
