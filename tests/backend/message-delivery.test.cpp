// The per-device push queues and the push that a new chat message sends.
#include "backend/messaging/message-delivery.h"
#include "document-store-fixture.h"

using namespace movara::backend;

namespace {

class MessageDeliveryTest : public movara::backend::test_support::DocumentStoreTest {
protected:
    QTemporaryDir queues;
    MessageDelivery delivery{queues.filePath("messaging.sqlite").toStdString(), [] { return int64_t(42); }};

    PushMessage message(const std::string &id)
    {
        return PushMessage{.messageId = id, .notification = std::nullopt, .data = Json{{"n", id}}, .sentTime = 0};
    }
    std::vector<std::string> idsOf(const std::vector<PushMessage> &messages)
    {
        std::vector<std::string> ids;
        for (const auto &m : messages)
            ids.push_back(m.messageId);
        return ids;
    }
    int write(const std::string &uid, const std::string &path, const Json &data)
    {
        store->set(uid, path, data);
        return delivery.deliverChatMessage(*store, uid, *store->getAsServer(path));
    }
};

TEST_F(MessageDeliveryTest, EachDeviceReadsItsOwnQueueInOrderOnce)
{
    const std::string phone = delivery.issueToken();
    const std::string laptop = delivery.issueToken();
    EXPECT_NE(phone, laptop);
    EXPECT_EQ(phone.size(), 64u);
    EXPECT_FALSE(delivery.enqueue("guessed", message("x")));

    for (const char *id : {"a", "b", "c"})
        EXPECT_TRUE(delivery.enqueue(phone, message(id)));
    EXPECT_TRUE(delivery.enqueue(laptop, message("d")));
    EXPECT_EQ(idsOf(delivery.take(phone, 2)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(idsOf(delivery.take(phone)), std::vector<std::string>{"c"});
    EXPECT_TRUE(delivery.take(phone).empty());

    delivery.revokeToken(laptop);
    EXPECT_TRUE(delivery.take(laptop).empty());
    EXPECT_FALSE(delivery.enqueue(laptop, message("e")));
}

TEST_F(MessageDeliveryTest, AChatMessageGoesToTheOtherParticipantsOfItsThreadOnly)
{
    const std::string bobsPhone = delivery.issueToken();
    serverSet("Users/bob", {{"username", "bob_lifts"}, {"fcmTokens", {{"d1", bobsPhone}, {"d2", "revoked-or-foreign"}}}});
    serverSet("Users/alice", {{"username", "alice_runs"}});
    serverSet("MessageThreads/t1", {{"participantUids", {"alice", "bob"}}});

    EXPECT_EQ(write("alice", "MessageThreads/t1/Messages/m1", {{"id", "m1"}, {"sendByUid", "alice"}, {"sendAt", 1}}), 1);
    EXPECT_EQ(write("alice", "Users/alice/Messages/m9", {{"body", "not in a thread"}}), 0);
    const auto received = delivery.take(bobsPhone);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].notification, (Json{{"title", "alice_runs"}, {"body", "..."}}));
    EXPECT_EQ(received[0].data, (Json{{"senderUid", "alice"}, {"threadId", "t1"}}));
    EXPECT_EQ(received[0].sentTime, 42);

    // Written by the server, or by someone outside the thread: nobody is told.
    store->commitAsServer({{DocumentWrite::Kind::set, "MessageThreads/t1/Messages/m2", Json{{"body", "x"}}, false}});
    EXPECT_EQ(delivery.deliverChatMessage(*store, "", *store->getAsServer("MessageThreads/t1/Messages/m2")), 0);
    EXPECT_EQ(delivery.deliverChatMessage(*store, "carol", *store->getAsServer("MessageThreads/t1/Messages/m2")), 0);
    EXPECT_TRUE(delivery.take(bobsPhone).empty());
}

} // namespace
