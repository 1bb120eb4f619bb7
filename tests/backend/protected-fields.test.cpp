#include "document-store-fixture.h"

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// Fields that decide who reaches what: granted by the server, given by a coach, or kept by a document's owner.
class ProtectedFields : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/alice", {{"coachUid", "dave"}, {"allowedReviewSubmissions", 2}});
        serverSet("Users/dave", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/erin", {{"organizationId", "org1"}, {"isAdmin", true}});
        serverSet("Routines/other", {{"uid", "zed"}, {"organizationId", "org2"}});
        store->set("carol", "MessageThreads/t1", {{"creatorUid", "carol"}, {"participantUids", {"carol", "alice"}}});
        store->set("bob", "Users/bob/Notes/n", {{"text", "bob's"}});
    }
};

struct Case {
    const char *name;
    const char *uid;
    const char *path;
    Json data;
    const char *code;
};

TEST_F(ProtectedFields, OnlyTheRightCallerChangesThem)
{
    const Case cases[] = {
        {"join another organisation", "alice", "Users/alice", {{"organizationId", "org2"}}, "permission-denied"},
        {"join an organisation", "carol", "Users/carol", {{"organizationId", "org1"}}, "permission-denied"},
        {"become a coach", "alice", "Users/alice", {{"isCoach", true}}, "permission-denied"},
        {"become an administrator", "alice", "Users/alice", {{"isAdmin", true}}, "permission-denied"},
        {"open the developer tools", "alice", "Users/alice", {{"isDevUser", true}}, "permission-denied"},
        {"choose a coach", "alice", "Users/alice", {{"coachUid", "bob"}}, "permission-denied"},
        {"drop the coach", "alice", "Users/alice", {{"coachUid", nullptr}}, "permission-denied"},
        {"take clients", "alice", "Users/alice", {{"clientIds", {"bob"}}}, "permission-denied"},
        {"become an affiliate", "alice", "Users/alice", {{"affiliatePartnerId", "p1"}}, "permission-denied"},
        {"raise the own review allowance", "alice", "Users/alice", {{"allowedReviewSubmissions", 9}}, "permission-denied"},
        {"count a used review submission", "alice", "Users/alice", {{"usedReviewSubmissions", 2}}, ""},
        {"take used review submissions back", "alice", "Users/alice", {{"usedReviewSubmissions", 1}}, "permission-denied"},
        {"clear the used count", "alice", "Users/alice", {{"usedReviewSubmissions", nullptr}}, "permission-denied"},
        {"the organisation's coach resets it", "dave", "Users/alice", {{"usedReviewSubmissions", 0}}, ""},
        {"write back the stored values", "alice", "Users/alice",
         {{"name", "Al"}, {"organizationId", "org1"}, {"coachUid", "dave"}, {"allowedReviewSubmissions", 2}}, ""},
        {"a member sets another's allowance", "bob", "Users/alice", {{"allowedReviewSubmissions", 9}}, "permission-denied"},
        {"the organisation's coach sets it", "dave", "Users/alice", {{"allowedReviewSubmissions", 9}}, ""},
        {"an administrator sets it", "erin", "Users/alice", {{"allowedReviewSubmissions", 9}}, ""},
        {"a participant rewrites the members", "alice", "MessageThreads/t1", {{"participantUids", {"alice", "bob"}}},
         "permission-denied"},
        {"a participant takes the thread", "alice", "MessageThreads/t1", {{"creatorUid", "alice"}}, "permission-denied"},
        {"a participant writes the thread", "alice", "MessageThreads/t1", {{"lastUpdate", 5}}, ""},
        {"the owner adds a member", "carol", "MessageThreads/t1", {{"participantUids", {"carol", "alice", "bob"}}}, ""},
        {"a post into another organisation", "alice", "Posts/p1", {{"creatorUid", "alice"}, {"organizationId", "org2"}},
         "permission-denied"},
        {"a post into an organisation not joined", "carol", "Posts/p2",
         {{"creatorUid", "carol"}, {"organizationId", "org1"}}, "permission-denied"},
        {"a post into the own organisation", "alice", "Posts/p3", {{"creatorUid", "alice"}, {"organizationId", "org1"}}, ""},
        {"create under another user", "alice", "Users/bob/Notes/x", {{"text", "mine"}}, "permission-denied"},
        {"create another user", "alice", "Users/zed", {{"organizationId", "org1"}}, "permission-denied"},
        {"write a member's existing note", "alice", "Users/bob/Notes/n", {{"seen", true}}, "permission-denied"},
        {"the organisation's coach writes it", "dave", "Users/bob/Notes/n", {{"seen", true}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = storedData(c.path);
        EXPECT_EQ(errorCode([&] { store->set(c.uid, c.path, c.data, true); }), c.code);
        if (std::string(c.code) != "") {
            EXPECT_EQ(storedData(c.path), before) << "a refused write changes nothing";
        }
    }
}

// The App saves a user by writing the whole record it holds, answers and all: a record that carries a role
// or a link the server did not grant, or leaves out one it did, is refused as a whole.
TEST_F(ProtectedFields, AWholeRecordWriteChangesNoRoleOrLink)
{
    const Json stored = storedData("Users/alice");
    const auto withChange = [&stored](const char *field, Json value) {
        Json record = stored;
        record["questionnaire"] = {{"meta", {{"weight", 80}}}};
        if (value.is_null())
            record.erase(field);
        else
            record[field] = std::move(value);
        return record;
    };
    const Case cases[] = {
        {"the answers with the record as stored", "alice", "Users/alice", withChange("name", "Al"), ""},
        {"the answers and an administrator's flag", "alice", "Users/alice", withChange("isAdmin", true), "permission-denied"},
        {"the answers and a coach's flag", "alice", "Users/alice", withChange("isCoach", true), "permission-denied"},
        {"the answers and the developer tools", "alice", "Users/alice", withChange("isDevUser", true), "permission-denied"},
        {"the answers and another organisation", "alice", "Users/alice", withChange("organizationId", "org2"), "permission-denied"},
        {"the answers and clients", "alice", "Users/alice", withChange("clientIds", Json::array({"bob"})), "permission-denied"},
        {"the answers without the coach", "alice", "Users/alice", withChange("coachUid", nullptr), "permission-denied"},
        {"a coach's record without the flag", "dave", "Users/dave", [this] {
             Json record = storedData("Users/dave");
             record.erase("isCoach");
             return record;
         }(), "permission-denied"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = storedData(c.path);
        EXPECT_EQ(errorCode([&] { store->set(c.uid, c.path, c.data, false); }), c.code);
        if (std::string(c.code) != "")
            EXPECT_EQ(storedData(c.path), before) << "a refused write changes nothing";
        else
            EXPECT_EQ(storedData(c.path), c.data);
    }
}

TEST_F(ProtectedFields, ARefusedSelfJoinReachesNothingOfTheOtherOrganisation)
{
    EXPECT_EQ(errorCode([&] { store->update("alice", "Users/alice", {{"organizationId", "org2"}}); }), "permission-denied");
    EXPECT_EQ(errorCode([&] { store->get("alice", "Routines/other"); }), "permission-denied");
    EXPECT_TRUE(store->query("alice", {.collection = "Routines"}).empty());
    EXPECT_EQ(errorCode([&] { store->set("alice", "Routines/other", {{"uid", "zed"}, {"organizationId", "org2"}, {"x", 1}}); }),
              "permission-denied");
}

} // namespace
