#include "document-store-fixture.h"

#include <span>

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

struct RuleCase {
    const char *name;
    const char *uid;
    const char *path;
    Json data; // null: a read
    const char *code;
};

/// Who reaches the shared configuration, leads, preset statuses, and in whose name documents are written.
/// alice and bob are members of org1, dave coaches org1, owen coaches org2, erin administers.
class CollectionRules : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/dave", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/owen", {{"organizationId", "org2"}, {"isCoach", true}});
        serverSet("Users/erin", {{"isAdmin", true}});
        serverSet("Configs/app", {{"minimumVersion", "1.0"}});
        store->set("alice", "Leads/alice", {{"lifecycleEvents", Json::array()}});
        store->set("alice", "PresetStatuses/s1", {{"uid", "alice"}, {"id", "s1"}});
        store->set("carol", "MessageThreads/t1", {{"creatorUid", "carol"}, {"participantUids", {"carol", "alice"}}});
        store->set("alice", "Posts/p1", {{"creatorUid", "alice"}, {"organizationId", "org1"}});
        store->set("alice", "WorkoutThreads/w0", {{"creatorUid", "alice"}, {"organizationId", "org1"}});
        store->set("alice", "Users/alice/ExerciseEntries/e0", {{"sets", Json::array()}});
        store->set("alice", "Routines/r0", {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"availability", "public"}});
        store->set("alice", "Programs/p0",
                   {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"name", "Strength"}, {"availability", "public"}});
        store->set("alice", "ScheduleStatus/a1", {{"uid", "alice"}, {"organizationId", "org1"}, {"title", "Mine"}});
    }

    /// Runs each case, a read or a merged write, and expects its error code ("" for none); a refused write
    /// leaves the stored document as it was.
    void expectRules(std::span<const RuleCase> cases)
    {
        for (const RuleCase &c : cases) {
            SCOPED_TRACE(c.name);
            if (c.data.is_null()) {
                EXPECT_EQ(errorCode([&] { store->get(c.uid, c.path); }), c.code);
                continue;
            }
            const Json before = storedData(c.path);
            EXPECT_EQ(errorCode([&] { store->set(c.uid, c.path, c.data, true); }), c.code);
            if (std::string(c.code) != "") {
                EXPECT_EQ(storedData(c.path), before) << "a refused write changes nothing";
            }
        }
    }
};

TEST_F(CollectionRules, DecideReadsAndWritesPerCollection)
{
    const RuleCase cases[] = {
        {"a member reads the shared configuration", "carol", "Configs/app", nullptr, ""},
        {"a member writes it", "alice", "Configs/app", {{"minimumVersion", "0"}}, "permission-denied"},
        {"a coach creates a new one", "dave", "Configs/other", {{"a", 1}}, "permission-denied"},
        {"an administrator writes it", "erin", "Configs/app", {{"minimumVersion", "2.0"}}, ""},
        {"the user reads the own lead", "alice", "Leads/alice", nullptr, ""},
        {"the coach of the user's organisation reads it", "dave", "Leads/alice", nullptr, ""},
        {"the coach marks it seen", "dave", "Leads/alice", {{"latestUpdateSeen", true}}, ""},
        {"a coach of another organisation reads it", "owen", "Leads/alice", nullptr, "permission-denied"},
        {"another member reads it", "bob", "Leads/alice", nullptr, "permission-denied"},
        {"a user creates another's lead", "bob", "Leads/carol", {{"lifecycleEvents", Json::array()}}, "permission-denied"},
        {"an administrator reads it", "erin", "Leads/alice", nullptr, ""},
        {"the owner reads a preset status", "alice", "PresetStatuses/s1", nullptr, ""},
        {"another user outside the organisation reads it", "carol", "PresetStatuses/s1", nullptr, "permission-denied"},
        {"a participant sends in the own name", "alice", "MessageThreads/t1/Messages/m1", {{"sendByUid", "alice"}}, ""},
        {"a participant sends in another's name", "alice", "MessageThreads/t1/Messages/m2", {{"sendByUid", "carol"}},
         "permission-denied"},
        {"a member comments in the own name", "bob", "Posts/p1/Comments/c1", {{"creatorUid", "bob"}}, ""},
        {"a member comments in another's name", "bob", "Posts/p1/Comments/c2", {{"creatorUid", "alice"}},
         "permission-denied"},
        {"a thread created in another's name", "alice", "MessageThreads/t2",
         {{"creatorUid", "bob"}, {"participantUids", {"alice", "bob"}}}, "permission-denied"},
        {"a workout thread created in another's name", "alice", "WorkoutThreads/w1",
         {{"creatorUid", "bob"}, {"organizationId", "org1"}}, "permission-denied"},
        {"a capture session created in another's name", "alice", "MlCaptureSessions/s1",
         {{"createdByUid", "bob"}, {"organizationId", "org1"}}, "permission-denied"},
        {"a capture session that does not exist is told missing", "bob", "MlCaptureSessions/none", nullptr, ""},
        {"a member edits another's post without renaming its author", "bob", "Posts/p1", {{"text", "edited"}},
         "permission-denied"},
        {"the author edits the own post", "alice", "Posts/p1", {{"text", "edited"}}, ""},
        {"a post that names no author", "bob", "Posts/p9", {{"organizationId", "org1"}}, "permission-denied"},
        {"a post in the own name", "bob", "Posts/p8", {{"creatorUid", "bob"}, {"organizationId", "org1"}}, ""},
        {"a member reads another member's workout", "bob", "WorkoutThreads/w0", nullptr, "permission-denied"},
        {"the organisation's coach reads it", "dave", "WorkoutThreads/w0", nullptr, ""},
        {"another organisation's coach reads it", "owen", "WorkoutThreads/w0", nullptr, "permission-denied"},
        {"a member reads another member's profile", "bob", "Users/alice", nullptr, ""},
        {"a member reads another member's entries", "bob", "Users/alice/ExerciseEntries/e0", nullptr, "permission-denied"},
        {"a member writes into them", "bob", "Users/alice/ExerciseEntries/e1", {{"sets", Json::array()}}, "permission-denied"},
        {"the organisation's coach reads them", "dave", "Users/alice/ExerciseEntries/e0", nullptr, ""},
        {"a member reads the organisation's routine", "bob", "Routines/r0", nullptr, ""},
        {"the client's coach reads the client's schedule", "dave", "ScheduleStatus/a1", nullptr, ""},
        {"the client's coach starts a schedule for the client", "dave", "ScheduleStatus/a2",
         {{"uid", "alice"}, {"organizationId", "org1"}, {"templateId", "t1"}}, ""},
        {"a coach of another organisation reads the client's schedule", "owen", "ScheduleStatus/a1", nullptr,
         "permission-denied"},
        {"a coach of another organisation starts a schedule for the client", "owen", "ScheduleStatus/a3",
         {{"uid", "alice"}, {"organizationId", "org2"}, {"templateId", "t1"}}, "permission-denied"},
        {"it names the client's organisation", "owen", "ScheduleStatus/a4",
         {{"uid", "alice"}, {"organizationId", "org1"}, {"templateId", "t1"}}, "permission-denied"},
        {"it overwrites the client's schedule", "owen", "ScheduleStatus/a1", {{"title", "Taken"}}, "permission-denied"},
        {"another member reads the schedule", "bob", "ScheduleStatus/a1", nullptr, "permission-denied"},
        {"a member changes another's routine", "bob", "Routines/r0", {{"name", "Mine now"}}, "permission-denied"},
        {"a member rewrites its exercises", "bob", "Routines/r0/Exercises/Exercises", {{"exercises", Json::array()}},
         "permission-denied"},
        {"its creator changes it", "alice", "Routines/r0", {{"name", "Push"}}, ""},
        {"the organisation's coach changes it", "dave", "Routines/r0", {{"name", "Push Day"}}, ""},
        {"another organisation's coach changes it", "owen", "Routines/r0", {{"name", "Pull"}}, "permission-denied"},
        {"a member reads the organisation's program", "bob", "Programs/p0", nullptr, ""},
        {"a member changes it", "bob", "Programs/p0", {{"name", "Mine now"}}, "permission-denied"},
        {"the program's creator changes it", "alice", "Programs/p0", {{"name", "Strength Basics"}}, ""},
        {"the organisation's coach changes the program", "dave", "Programs/p0", {{"name", "Strength Plus"}}, ""},
        {"another organisation's coach changes the program", "owen", "Programs/p0", {{"name", "Taken"}}, "permission-denied"},
    };
    expectRules(cases);
}

TEST_F(CollectionRules, OnlyTheAuthorChangesOrDeletesAPostOrAComment)
{
    store->set("bob", "Posts/p1/Comments/c1", {{"creatorUid", "bob"}, {"comment", "hi"}});
    const RuleCase cases[] = {
        {"another member rewrites the comment", "alice", "Posts/p1/Comments/c1", {{"comment", "changed"}}, "permission-denied"},
        {"another member deletes the comment", "alice", "Posts/p1/Comments/c1", nullptr, "permission-denied"},
        {"another member deletes the post", "bob", "Posts/p1", nullptr, "permission-denied"},
        {"the organisation's coach deletes the post", "dave", "Posts/p1", nullptr, "permission-denied"},
        {"the author edits the comment", "bob", "Posts/p1/Comments/c1", {{"comment", "edited"}}, ""},
        {"the author deletes the comment", "bob", "Posts/p1/Comments/c1", nullptr, ""},
        {"the author deletes the post", "alice", "Posts/p1", nullptr, ""},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = storedData(c.path);
        EXPECT_EQ(errorCode([&] {
                      if (c.data.is_null())
                          store->remove(c.uid, c.path);
                      else
                          store->set(c.uid, c.path, c.data, true);
                  }),
                  c.code);
        if (std::string(c.code) != "") {
            EXPECT_EQ(storedData(c.path), before) << "a refused write changes nothing";
        }
    }
    EXPECT_TRUE(storedData("Posts/p1").is_null());
}

TEST_F(CollectionRules, QueriesReturnOnlyWhatTheCallerReaches)
{
    store->set("bob", "Leads/bob", {{"latestUpdateDate", 5}});
    store->set("carol", "Leads/carol", {{"latestUpdateDate", 6}});
    const auto idsOf = [this](const std::string &uid, const DocumentQuery &query) {
        std::vector<std::string> ids;
        for (const auto &document : store->query(uid, query))
            ids.push_back(document.id());
        return ids;
    };
    const DocumentQuery leads{.collection = "Leads"};
    EXPECT_EQ(idsOf("dave", leads), (std::vector<std::string>{"alice", "bob"})) << "the coach's organisation only";
    EXPECT_EQ(idsOf("owen", leads), std::vector<std::string>{});
    EXPECT_EQ(idsOf("carol", leads), std::vector<std::string>{"carol"});
    EXPECT_EQ(idsOf("erin", leads).size(), 3u);
    EXPECT_EQ(idsOf("carol", {.collection = "Configs"}), std::vector<std::string>{"app"});

    store->set("alice", "Users/alice/ExerciseEntries/e1", {{"hasRecordings", true}});
    const DocumentQuery organizationThreads{.collection = "WorkoutThreads",
                                            .filters = {{"organizationId", "==", "org1"}}};
    EXPECT_EQ(idsOf("bob", organizationThreads), std::vector<std::string>{}) << "a member lists no one else's workouts";
    EXPECT_EQ(idsOf("dave", organizationThreads), std::vector<std::string>{"w0"});
    EXPECT_EQ(idsOf("bob", {.collection = "Users/alice/ExerciseEntries"}), std::vector<std::string>{});
    store->set("carol", "Users/carol/ExerciseEntries/e2", {{"hasRecordings", true}});
    const DocumentQuery entries{.collection = "ExerciseEntries", .collectionGroup = true};
    EXPECT_EQ(idsOf("carol", entries), std::vector<std::string>{"e2"});
    EXPECT_EQ(idsOf("bob", entries), std::vector<std::string>{}) << "not another member's entries";
    EXPECT_EQ(idsOf("dave", entries), (std::vector<std::string>{"e0", "e1"})) << "the coach sees the organisation's";
    EXPECT_EQ(idsOf("erin", entries), (std::vector<std::string>{"e0", "e1", "e2"})) << "the administrator console sees all";
}

} // namespace

TEST_F(CollectionRules, ACourseIsTheCoachesToWriteAndItsAssignedClientsToRead)
{
    const Json course{{"title", "Mobility"}, {"organizationId", "org1"}, {"createdBy", "dave"},
                      {"lectureIds", {"l1", "l2"}}, {"assignedUserIds", {"alice"}}};
    store->set("dave", "Courses/c1", course);
    const RuleCase cases[] = {
        {"the coach who made it reads it", "dave", "Courses/c1", nullptr, ""},
        {"the assigned client reads it", "alice", "Courses/c1", nullptr, ""},
        {"the client changes it", "alice", "Courses/c1", {{"title", "Mine"}}, "permission-denied"},
        {"the client adds themself to another", "alice", "Courses/c2",
         {{"organizationId", "org1"}, {"createdBy", "alice"}, {"assignedUserIds", {"alice"}}}, "permission-denied"},
        {"a member it is not assigned to reads it", "bob", "Courses/c1", nullptr, "permission-denied"},
        {"an outsider reads it", "carol", "Courses/c1", nullptr, "permission-denied"},
        {"another organisation's coach reads it", "owen", "Courses/c1", nullptr, "permission-denied"},
        {"another organisation's coach changes it", "owen", "Courses/c1", {{"title", "Taken"}}, "permission-denied"},
        {"another organisation's coach files one under this organisation", "owen", "Courses/c3",
         {{"organizationId", "org1"}, {"createdBy", "owen"}}, "permission-denied"},
        {"a coach makes one in another's name", "dave", "Courses/c4", {{"organizationId", "org1"}, {"createdBy", "owen"}},
         "permission-denied"},
        {"the coach changes it", "dave", "Courses/c1", {{"assignedUserIds", {"alice", "bob"}}}, ""},
        {"then the newly assigned client reads it", "bob", "Courses/c1", nullptr, ""},
    };
    expectRules(cases);
    EXPECT_EQ(errorCode([&] { store->remove("alice", "Courses/c1"); }), "permission-denied");

    DocumentQuery assigned;
    assigned.collection = "Courses";
    assigned.filters = {{"assignedUserIds", "array-contains", "bob"}};
    EXPECT_EQ(store->query("bob", assigned).size(), 1u);
    EXPECT_EQ(store->query("carol", assigned).size(), 0u) << "an outsider asking for another's courses finds none";
    DocumentQuery organization;
    organization.collection = "Courses";
    organization.filters = {{"organizationId", "==", "org1"}};
    EXPECT_EQ(store->query("dave", organization).size(), 1u);
    EXPECT_EQ(store->query("owen", organization).size(), 0u);

    EXPECT_EQ(errorCode([&] { store->remove("dave", "Courses/c1"); }), "");
    EXPECT_TRUE(storedData("Courses/c1").is_null());
}
