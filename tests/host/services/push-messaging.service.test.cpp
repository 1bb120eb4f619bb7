// Push messages end to end: one signed-in user's chat message reaches the other participant's device.
#include "backend-services-fixture.h"

#include "host/services/push/push-messaging.service.h"
#include "sdk/document-database.h"
#include "sdk/push-messaging.client.h"

using namespace movara;
using movara::test_support::settled;
using movara::test_support::BackendServicesTest;
using movara::test_support::waitUntil;

namespace {

class PushMessagingServiceTest : public BackendServicesTest {
protected:
    std::shared_ptr<host::NotificationPermission> permission =
        std::make_shared<host::NotificationPermission>(dir.filePath("config/notification-permission.json"));
    std::shared_ptr<host::PushMessagingService> push =
        host::PushMessagingService::create(hub.hostMessenger(), backend, permission, dir.filePath("push-token"));
    PushMessagingClient client{appMessenger};
    DocumentDatabase db{appMessenger};
    std::vector<RemoteMessage> received;
    std::unique_ptr<ListenerRegistration> listening =
        client.onMessage([this](const RemoteMessage &message) { received.push_back(message); });

    /// The push messages waiting in a device's queue, taken from it.
    std::vector<backend::PushMessage> queueOf(const std::string &token)
    {
        std::vector<backend::PushMessage> messages;
        bool done = false;
        backend.run<std::vector<backend::PushMessage>>([this, token] { return backend.messaging().take(token); },
                                                       [&](std::vector<backend::PushMessage> taken) {
                                                           messages = std::move(taken);
                                                           done = true;
                                                       },
                                                       [&](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return messages;
    }

    std::string otherDeviceToken()
    {
        std::string token;
        bool done = false;
        backend.run<std::string>([this] { return backend.messaging().issueToken(); },
                                 [&](std::string issued) {
                                     token = std::move(issued);
                                     done = true;
                                 },
                                 [&](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return token;
    }
};

TEST_F(PushMessagingServiceTest, AChatMessageReachesTheOtherParticipantsDevicesOnly)
{
    // This program is bob's device; bob's laptop and anna's phone are other devices.
    const std::optional<std::string> token = settled(client.getToken());
    ASSERT_TRUE(token);
    EXPECT_EQ(settled(client.getToken()), token) << "the device keeps its token";
    const std::string laptop = otherDeviceToken();
    const std::string annasPhone = otherDeviceToken();
    serverSet("Users/bob", {{"username", "Bob"}, {"fcmTokens", {{"device-1", *token}, {"device-2", laptop}}}});
    serverSet("Users/anna", {{"username", "Anna"}, {"fcmTokens", {{"device-3", annasPhone}}}});
    serverSet("MessageThreads/t1", {{"participantUids", {"anna", "bob"}}});

    backend.setCurrentUid("anna");
    settled(db.doc("MessageThreads/t1/Messages/m1")
                .set({{"id", "m1"}, {"sendAt", 1}, {"sendByUid", "anna"}, {"body", "How did the squats go?"}}));
    settled(db.doc("MessageThreads/t1/Messages/m1").set({{"read", true}}, true));

    ASSERT_TRUE(waitUntil([&] { return !received.empty(); }, 5000));
    ASSERT_EQ(received.size(), 1u) << "an update of the message sends nothing";
    const RemoteMessage &message = received[0];
    EXPECT_EQ(message.messageId, "m1");
    ASSERT_TRUE(message.notification);
    EXPECT_EQ(message.notification->title, "Anna");
    EXPECT_EQ(message.notification->body, "How did the squats go?");
    EXPECT_EQ(message.data.at("senderUid"), "anna") << "the writer";
    EXPECT_EQ(message.data.at("threadId"), "t1");
    EXPECT_EQ(queueOf(laptop).size(), 1u);
    EXPECT_TRUE(queueOf(annasPhone).empty()) << "the sender's own devices get nothing";
}

TEST_F(PushMessagingServiceTest, ADeletedTokenReceivesNothingMoreAndTheNextOneIsNew)
{
    const std::string first = *settled(client.getToken());
    serverSet("Users/bob", {{"fcmTokens", {{"device-1", first}}}});
    serverSet("MessageThreads/t1", {{"participantUids", {"anna", "bob"}}});
    settled(client.deleteToken());
    backend.setCurrentUid("anna");
    settled(db.doc("MessageThreads/t1/Messages/m1").set({{"id", "m1"}, {"sendAt", 1}, {"sendByUid", "anna"}}));
    EXPECT_TRUE(queueOf(first).empty());
    EXPECT_NE(*settled(client.getToken()), first);
}

TEST_F(PushMessagingServiceTest, KeepsTheUsersPermissionAndNeverAsksAgainAfterADenial)
{
    const auto status = [this] { return settled(client.getNotificationSettings()); };
    EXPECT_EQ(status(), PushAuthorizationStatus::notDetermined);
    EXPECT_EQ(settled(client.requestPermission()), PushAuthorizationStatus::authorized);
    EXPECT_EQ(host::NotificationPermission(dir.filePath("config/notification-permission.json")).status(), "authorized");
    permission->set(host::NotificationPermission::kDenied);
    EXPECT_EQ(settled(client.requestPermission()), PushAuthorizationStatus::denied);
    EXPECT_EQ(status(), PushAuthorizationStatus::denied);
}

} // namespace
