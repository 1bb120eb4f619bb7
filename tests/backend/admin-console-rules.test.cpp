#include "document-store-fixture.h"

#include <algorithm>

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// The administrators' console reads across users; signed-out senders write support tickets only.
/// alice and bob are members of org1, erin administers, and the media host serves under "http://media/cdn/".
class AdminConsoleRules : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/erin", {{"isAdmin", true}});
        store->setMediaAddress([] { return std::string("http://media/cdn/"); });
        store->set("alice", "WorkoutThreads/w1", {{"creatorUid", "alice"}, {"workout", {{"finishedAt", 10}}}});
        store->set("bob", "WorkoutThreads/w2", {{"creatorUid", "bob"}, {"workout", {{"finishedAt", 20}}}});
        store->set("alice", "Users/alice/ExerciseEntries/e1", {{"hasRecordings", true}, {"workoutFinishedAt", 10}});
        store->set("bob", "Users/bob/ExerciseEntries/e2", {{"hasRecordings", true}, {"workoutFinishedAt", 20}});
        store->commitAsServer({{DocumentWrite::Kind::set, "AiConversationLogs/l1", {{"userId", "alice"}, {"updatedAt", 5}}, false}});
    }

    std::vector<std::string> idsFor(const std::string &uid, DocumentQuery query)
    {
        std::vector<std::string> ids;
        for (const StoredDocument &document : store->query(uid, query))
            ids.push_back(document.path.substr(document.path.rfind('/') + 1));
        return ids;
    }

    static Json ticket()
    {
        return Json{{"date", 1000},    {"subject", "bug"}, {"email", "a@b.de"}, {"message", "Help"},
                    {"uid", nullptr}, {"os", "macos"},    {"attachments", {"http://media/cdn/user-uploads/public/x.png"}}};
    }
};

TEST_F(AdminConsoleRules, OnlyAdministratorsReadAcrossUsers)
{
    const DocumentQuery workouts{.collection = "WorkoutThreads", .orderBy = {{"workout.finishedAt", true}}};
    const DocumentQuery entries{.collection = "ExerciseEntries", .collectionGroup = true, .orderBy = {{"workoutFinishedAt", true}}};
    const DocumentQuery logs{.collection = "AiConversationLogs"};
    EXPECT_EQ(idsFor("erin", workouts), (std::vector<std::string>{"w2", "w1"}));
    EXPECT_EQ(idsFor("erin", entries), (std::vector<std::string>{"e2", "e1"}));
    EXPECT_EQ(idsFor("erin", logs), std::vector<std::string>{"l1"});
    EXPECT_EQ(idsFor("bob", workouts), std::vector<std::string>{"w2"}) << "a member sees only their own workouts";
    EXPECT_EQ(idsFor("bob", entries), std::vector<std::string>{"e2"});
    EXPECT_TRUE(idsFor("alice", logs).empty()) << "the conversation logs are the administrators' to read";
}

TEST_F(AdminConsoleRules, ConversationLogsAreWrittenByTheServerAlone)
{
    for (const char *uid : {"erin", "alice"}) {
        EXPECT_EQ(errorCode([&] { store->set(uid, "AiConversationLogs/l2", {{"userId", uid}}); }), "permission-denied") << uid;
        EXPECT_EQ(errorCode([&] { store->remove(uid, "AiConversationLogs/l1"); }), "permission-denied") << uid;
    }
}

struct SignedOutTicketCase {
    const char *name;
    std::function<void(Json &)> change;
    const char *code;
};

TEST_F(AdminConsoleRules, SignedOutSendersAddSupportTicketsOfTheFormOnly)
{
    const SignedOutTicketCase cases[] = {
        {"the form's ticket", [](Json &) {}, ""},
        {"no attachments", [](Json &t) { t.erase("attachments"); }, ""},
        {"a claimed account", [](Json &t) { t["uid"] = "alice"; }, "invalid-argument"},
        {"an unknown key", [](Json &t) { t["isAdmin"] = true; }, "invalid-argument"},
        {"a message too long", [](Json &t) { t["message"] = std::string(20'001, 'x'); }, "invalid-argument"},
        {"a subject that is no text", [](Json &t) { t["subject"] = 3; }, "invalid-argument"},
        {"an address elsewhere", [](Json &t) { t["attachments"] = {"https://evil.example/x.png"}; }, "invalid-argument"},
        {"an address climbing out", [](Json &t) { t["attachments"] = {"http://media/cdn/../private/x"}; }, "invalid-argument"},
        {"eleven attachments",
         [](Json &t) { t["attachments"] = Json(std::vector<std::string>(11, "http://media/cdn/user-uploads/public/x.png")); },
         "invalid-argument"},
    };
    for (const auto &c : cases) {
        Json data = ticket();
        c.change(data);
        std::string path;
        EXPECT_EQ(errorCode([&] { path = store->add("", "SupportTickets", data); }), c.code) << c.name;
        if (!*c.code) {
            EXPECT_EQ(storedData(path), data) << c.name;
        }
    }
    EXPECT_EQ(errorCode([&] { store->add("", "Posts", {{"title", "spam"}}); }), "unauthenticated");
    // Signed-in senders keep writing tickets under their own account, and read their own back.
    Json own = ticket();
    own["uid"] = "alice";
    const std::string path = store->add("alice", "SupportTickets", own);
    EXPECT_EQ(dataOf(path, "alice")["uid"], "alice");
    EXPECT_EQ(errorCode([&] { store->get("bob", path); }), "permission-denied");
}

TEST_F(AdminConsoleRules, AdministratorsReadEveryTicketAndMembersOnlyTheirOwn)
{
    Json alices = ticket();
    alices["uid"] = "alice";
    const std::string alicesPath = store->add("alice", "SupportTickets", alices);
    const std::string anonymousPath = store->add("", "SupportTickets", ticket());
    const std::string alicesId = alicesPath.substr(alicesPath.rfind('/') + 1);
    const std::string anonymousId = anonymousPath.substr(anonymousPath.rfind('/') + 1);

    EXPECT_EQ(dataOf(alicesPath, "erin")["uid"], "alice") << "an administrator reads another user's ticket";
    EXPECT_EQ(dataOf(anonymousPath, "erin")["subject"], "bug") << "and a signed-out sender's";
    std::vector<std::string> all = idsFor("erin", DocumentQuery{.collection = "SupportTickets"});
    std::sort(all.begin(), all.end());
    std::vector<std::string> expected{alicesId, anonymousId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);

    EXPECT_EQ(errorCode([&] { store->get("bob", anonymousPath); }), "permission-denied");
    EXPECT_EQ(errorCode([&] { store->get("", alicesPath); }), "unauthenticated") << "a signed-out sender reads nothing back";
    EXPECT_EQ(idsFor("alice", DocumentQuery{.collection = "SupportTickets"}), std::vector<std::string>{alicesId});
    EXPECT_TRUE(idsFor("bob", DocumentQuery{.collection = "SupportTickets"}).empty());
}

} // namespace

namespace {

TEST_F(AdminConsoleRules, ErrorReportsAreFiledByTheirWriterAndReadByAdministratorsOnly)
{
    const std::string path = store->add("alice", "Errors", {{"error", "failed"}, {"userId", "alice"}});
    EXPECT_EQ(errorCode([&] { store->add("alice", "Errors", {{"error", "x"}, {"userId", "bob"}}); }), "permission-denied")
        << "a report in another's name";
    EXPECT_EQ(errorCode([&] { store->get("alice", path); }), "permission-denied") << "the writer does not read it back";
    EXPECT_EQ(errorCode([&] { store->update("alice", path, {{"error", "changed"}}); }), "permission-denied");
    EXPECT_EQ(errorCode([&] { store->remove("alice", path); }), "permission-denied");
    EXPECT_TRUE(idsFor("alice", DocumentQuery{.collection = "Errors"}).empty());
    ASSERT_TRUE(store->get("erin", path).has_value());
    EXPECT_EQ(idsFor("erin", DocumentQuery{.collection = "Errors"}).size(), 1u);
}

} // namespace
