// Support's answers to tickets, from the App's routines through the server functions.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/firestore/_base.h"
#include "api/firestore/business.h"
#include "api/support-reply.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"

#include <QDir>
#include <QScopeGuard>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

class SupportRepliesTest : public BackendServicesTest {
protected:
    BackendConnection connection{appMessenger};
    DocumentDatabase database{appMessenger};
    AuthClient authClient{appMessenger};

    std::string signUp(const std::string &email) { return settled(authClient.signUp(email, "secret1")).uid; }
    Json serverRead(const std::string &path)
    {
        Json data;
        std::promise<void> read;
        backend.postToWorker([&]() {
            const auto document = backend.documents().getAsServer(path);
            data = document ? document->data : Json();
            read.set_value();
        });
        read.get_future().wait();
        return data;
    }
    std::vector<Json> messagesOf(const std::string &threadId)
    {
        std::vector<Json> messages;
        std::promise<void> read;
        backend.postToWorker([&]() {
            for (const auto &document : backend.documents().query(
                     backend.callerUid(), backend::DocumentQuery::fromJson(Json{
                                              {"collection", "MessageThreads/" + threadId + "/Messages"},
                                              {"orderBy", Json::array({Json{{"field", "sendAt"}}})}})))
                messages.push_back(document.data);
            read.set_value();
        });
        read.get_future().wait();
        return messages;
    }
    std::string errorCodeOf(QFuture<MessageThread> future) { return failureCode(future); }
};

TEST_F(SupportRepliesTest, TheFirstReplySeedsTheChatWithTheTicketAndOnlyAnAdministratorMayReply)
{
    const std::string author = signUp("ann@example.com");
    settled(database.doc("SupportTickets/t1")
                .set({{"uid", author}, {"subject", "bug"}, {"message", "App crashes"}, {"date", 1'000},
                      {"email", "ann@example.com"}, {"attachments", Json::array({"https://cdn/a/shot.png?x=1"})}}));

    const std::string staff = signUp("staff@example.com");
    auto ticket = std::make_shared<SupportTicket>(SupportTicket::fromJson(serverRead("SupportTickets/t1")));
    ticket->id = "t1";
    EXPECT_EQ(errorCodeOf(support::sendInAppSupportReply("Hello", ticket)), "permission-denied");
    EXPECT_EQ(failureCode(support::sendSupportReplyEmailCopy("Hello", *ticket)), "permission-denied");
    EXPECT_FALSE(ticket->threadId);

    serverSet("Users/" + staff, {{"isAdmin", true}});
    const MessageThread thread = settled(support::sendInAppSupportReply("We are on it", ticket));
    EXPECT_EQ(ticket->threadId, thread.id);
    ASSERT_TRUE(ticket->firstReplyAt);
    const int64_t firstReplyAt = *ticket->firstReplyAt;
    auto messages = messagesOf(thread.id);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["sendByUid"], author);
    EXPECT_EQ(messages[0]["sendAt"], 1'000) << "the ticket's own time, before the reply";
    EXPECT_EQ(messages[0]["body"], "Reporting an issue or bug\n\nApp crashes");
    EXPECT_EQ(messages[0]["attachments"][0]["fileName"], "shot.png");
    EXPECT_EQ(messages[1]["sendByUid"], staff);
    EXPECT_EQ(messages[1]["body"], "We are on it");

    const MessageThread again = settled(support::sendInAppSupportReply("Fixed", ticket));
    EXPECT_EQ(again.id, thread.id);
    EXPECT_EQ(messagesOf(thread.id).size(), 3u) << "later replies post only themselves";
    const Json stored = serverRead("SupportTickets/t1");
    EXPECT_EQ(stored["threadId"], thread.id);
    EXPECT_EQ(stored["firstReplyAt"], firstReplyAt);
    EXPECT_EQ(stored["message"], "App crashes");

    const auto mailCount = [this]() { return QDir(dir.filePath("outbox")).entryList(QDir::Files).size(); };
    const auto before = mailCount();
    settled(support::sendSupportReplyEmailCopy("Fixed", *ticket));
    EXPECT_EQ(mailCount(), before + 1);

    auto missing = std::make_shared<SupportTicket>(*ticket);
    missing->id = "none";
    EXPECT_EQ(errorCodeOf(support::sendInAppSupportReply("x", missing)), "not-found");
}

TEST_F(SupportRepliesTest, OnlyAnAdministratorListsEveryTicketNewestFirst)
{
    firestore::setDefaultDatabase(&database);
    const auto uninstall = qScopeGuard([] { firestore::setDefaultDatabase(nullptr); });
    const std::string ann = signUp("ann@example.com");
    settled(database.doc("SupportTickets/older").set({{"uid", ann}, {"message", "Old"}, {"date", 1'000}}));
    const std::string bob = signUp("bob@example.com");
    settled(database.doc("SupportTickets/newer").set({{"uid", bob}, {"message", "New"}, {"date", 2'000}}));

    const auto ids = [](const std::vector<SupportTicket> &tickets) {
        std::vector<std::string> out;
        for (const auto &ticket : tickets)
            out.push_back(ticket.id.value_or("?"));
        return out;
    };
    EXPECT_EQ(ids(settled(firestore::fetchSupportTickets())), std::vector<std::string>{"newer"}) << "bob sees only his own";

    serverSet("Users/" + bob, {{"isAdmin", true}});
    const auto all = settled(firestore::fetchSupportTickets());
    EXPECT_EQ(ids(all), (std::vector<std::string>{"newer", "older"}));
    EXPECT_EQ(all[1].message, "Old");
    EXPECT_EQ(ids(settled(firestore::fetchSupportTickets(1))), std::vector<std::string>{"newer"});
}

} // namespace
