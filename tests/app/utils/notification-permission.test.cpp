// Asking for notification permission behind the explaining dialog.
#include "support/event-loop.h"
#include "support/english-record-texts.h"
#include "utils/notification-permission.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

class FakeDialogs : public INotificationPermissionDialogs {
public:
    std::optional<bool> askAnswer;
    bool deniedAnswer = false;
    std::vector<std::vector<std::string>> asked;
    std::vector<std::vector<std::string>> told;

    QFuture<std::optional<bool>> askToAllow(const std::string &title, const std::string &reason, const std::string &notNow,
                                            const std::string &allow) override
    {
        asked.push_back({title, reason, notNow, allow});
        return QtFuture::makeReadyFuture(askAnswer);
    }
    QFuture<bool> tellDenied(const std::string &title, const std::string &content, const std::string &close,
                             const std::string &openSettings) override
    {
        told.push_back({title, content, close, openSettings});
        return QtFuture::makeReadyFuture(deniedAnswer);
    }
};

class NotificationPermissionTest : public ::testing::Test {
protected:
    bool ask(const std::string &reason)
    {
        QFuture<bool> answer = flow.requestNotificationsWithReason(&context, reason);
        movara::test_support::drainEvents();
        EXPECT_TRUE(answer.isFinished());
        return answer.result();
    }

    test::EnglishRecordTexts english;
    QObject context;
    PushAuthorizationStatus status = PushAuthorizationStatus::notDetermined;
    PushAuthorizationStatus afterRequest = PushAuthorizationStatus::authorized;
    int requests = 0;
    int settingsOpened = 0;
    FakeDialogs dialogs;
    NotificationPermissionFlow flow{NotificationPermissionFlow::Services{
        .readStatus = [this] { return QtFuture::makeReadyFuture(status); },
        .requestPermission =
            [this] {
                ++requests;
                return QtFuture::makeReadyFuture(afterRequest);
            },
        .dialogs = &dialogs,
        .openSettings = [this] { ++settingsOpened; },
    }};
};

TEST_F(NotificationPermissionTest, AnUndecidedUserIsAskedWithTheReasonBeforeTheSystemRequest)
{
    const std::string reason = "So we can remind you when a workout is scheduled for today.";
    EXPECT_FALSE(ask(reason)) << "dismissed";
    EXPECT_EQ(requests, 0);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0], (std::vector<std::string>{"Enable notifications?", reason, "Not now", "Allow"}));

    dialogs.askAnswer = false;
    EXPECT_FALSE(ask(reason));
    EXPECT_EQ(requests, 0);

    dialogs.askAnswer = true;
    afterRequest = PushAuthorizationStatus::provisional;
    EXPECT_TRUE(ask(reason)) << "a provisional permission counts as granted";
    afterRequest = PushAuthorizationStatus::denied;
    EXPECT_FALSE(ask(reason));
    EXPECT_EQ(requests, 2);
}

TEST_F(NotificationPermissionTest, ADeniedUserIsOnlyShownTheWayToTheSettings)
{
    status = PushAuthorizationStatus::denied;
    dialogs.deniedAnswer = true;
    EXPECT_FALSE(ask("So we can let you know when our support team replies to your message."));
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(requests, 0);
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_EQ(dialogs.told[0],
              (std::vector<std::string>{"Notifications are disabled",
                                        "So we can let you know when our support team replies to your message.\n\n"
                                        "Open Settings to enable notifications for this app.",
                                        "Close", "Open Settings"}));
}

TEST_F(NotificationPermissionTest, AnAuthorizedUserIsNotAskedAndStatusesSummarise)
{
    for (auto granted : {PushAuthorizationStatus::authorized, PushAuthorizationStatus::provisional}) {
        status = granted;
        EXPECT_TRUE(ask("reason"));
    }
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(dialogs.told.empty());
    EXPECT_EQ(toNotificationStatus(PushAuthorizationStatus::provisional), NotificationStatus::authorized);
    EXPECT_EQ(pushAuthorizationStatusFrom("provisional"), PushAuthorizationStatus::provisional);
    EXPECT_EQ(pushAuthorizationStatusFrom("bogus"), PushAuthorizationStatus::notDetermined);
}

} // namespace
