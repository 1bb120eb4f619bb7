#include "api/firestore/users.h"

#include "document-routines-fixture.h"

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

using UserDocuments = DocumentRoutinesTest;

TEST_F(UserDocuments, UsersRoundTripAndOthersOutsideTheOrganisationAreRefused)
{
    User user = settled(fetchUser("alice")).value();
    EXPECT_EQ(user.uid, "alice");
    user.username = "alice.b";
    settled(saveUser("alice", user));
    EXPECT_EQ(stored("Users/alice")["username"], "alice.b");
    EXPECT_TRUE(output.wasPrinted("User alice saved"));
    EXPECT_EQ(codeOf(fetchUser("nobody")), "permission-denied") << "a missing user tells nothing either";

    serverSet("Users/alice", {{"email", "alice@example.com"}});
    EXPECT_EQ(settled(fetchUserByEmail("alice@example.com"))->uid, "alice");

    settled(firestore::archiveUser("alice"));
    EXPECT_EQ(stored("Users/alice")["isArchived"], true);
    settled(firestore::unarchiveUser("alice"));
    EXPECT_EQ(stored("Users/alice")["isArchived"], false);

    as("carol");
    EXPECT_EQ(codeOf(fetchUser("alice")), "permission-denied");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "error fetching user alice"));
    EXPECT_EQ(codeOf(firestore::archiveUser("alice")), "permission-denied");
    EXPECT_EQ(codeOf(fetchUser("../Leads/alice")).rfind("exception: not a document id", 0), 0u);
}

TEST_F(UserDocuments, ASavedUserNeverCarriesTheRolesTheBackEndGrants)
{
    serverSet("Users/alice", {{"isDevUser", true}, {"isAdmin", false}});
    User user = settled(fetchUser("alice")).value();
    ASSERT_EQ(user.isDevUser, true);
    user.isDevUser = false;
    user.isAdmin = true;
    user.username = "alice.c";
    settled(saveUser("alice", user));
    EXPECT_EQ(stored("Users/alice")["username"], "alice.c") << "the rest of the user is still saved";
    EXPECT_EQ(stored("Users/alice")["isDevUser"], true);
    EXPECT_EQ(stored("Users/alice")["isAdmin"], false);

    user.isDevUser = true;
    settled(updateUser(user));
    EXPECT_FALSE(userWritableJson(user).contains("isDevUser"));
}

TEST_F(UserDocuments, TokensAreKeptPerDeviceAndReviewSubmissionsCounted)
{
    settled(addFcmToken("alice", "phone", "t1"));
    settled(addFcmToken("alice", "laptop", "t2"));
    const Json tokens = stored("Users/alice")["fcmTokens"];
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens["phone"], "t1");
    EXPECT_EQ(tokens["laptop"], "t2");
    settled(removeFcmToken("alice", "phone"));
    EXPECT_EQ(stored("Users/alice")["fcmTokens"], (Json{{"laptop", "t2"}}));

    settled(incrementUsedReviewSubmissions("alice"));
    settled(incrementUsedReviewSubmissions("alice", 3));
    EXPECT_EQ(stored("Users/alice")["usedReviewSubmissions"], 4);
}

TEST_F(UserDocuments, UsersAndCoachesOfTheSelectedOrganisation)
{
    serverSet("Users/alice", {{"updateDate", 3}});
    serverSet("Users/bob", {{"updateDate", 2}, {"user_image_url", "https://x/b.png"}});
    serverSet("Users/dave", {{"updateDate", 1}});
    const auto uidsOf = [](const std::vector<User> &users) {
        std::vector<std::string> uids;
        for (const User &user : users)
            uids.push_back(user.uid);
        return uids;
    };
    EXPECT_EQ(uidsOf(settled(fetchUsers())), std::vector<std::string>{"alice"})
        << "a member is shown no other member's update date, so no order by it";
    // The console of the organisation's users and its team of coaches are the coach's.
    as("dave");
    const std::vector<User> users = settled(fetchUsers());
    EXPECT_EQ(uidsOf(users), (std::vector<std::string>{"alice", "bob", "dave"}));
    EXPECT_EQ(users[1].userImageUrl, "https://x/b.png") << "snake case keys are read in camel case";
    EXPECT_FALSE(settled(fetchUser("bob"))->userImageUrl) << "but not by the single read";

    organization.selected.reset();
    EXPECT_TRUE(settled(fetchUsers()).empty());

    std::vector<std::vector<std::string>> coaches;
    auto listener = listenCoaches("org1", [&](const std::vector<User> &users) {
        std::vector<std::string> ids;
        for (const auto &u : users)
            ids.push_back(u.uid);
        coaches.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return coaches.size() == 1; }));
    EXPECT_EQ(coaches[0], std::vector<std::string>{"dave"});
}

TEST_F(UserDocuments, LeadsRecordEventsAndReachOnlyTheOrganisationsCoach)
{
    // An update event needs the lead; it fails inside and is only logged.
    settled(addLeadLifecycleEvent("alice", "workout_finished", false, Json{{"sets", 3}}));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error adding lifecycle event"));
    EXPECT_TRUE(stored("Leads/alice").is_null());

    settled(addLeadLifecycleEvent("alice", "program_created"));
    ASSERT_EQ(stored("Leads/alice")["lifecycleEvents"].size(), 1u);
    settled(addLeadLifecycleEvent("alice", "workout_finished", false, Json{{"sets", 3}}));
    const Json lead = stored("Leads/alice");
    EXPECT_EQ(lead["lifecycleEvents"].size(), 2u);
    EXPECT_EQ(lead["lifecycleEvents"][1]["properties"], (Json{{"sets", 3}}));
    EXPECT_EQ(lead["latestUpdateEvent"], "workout_finished");
    EXPECT_EQ(lead["latestUpdateSeen"], false);

    as("dave");
    const auto read = settled(fetchLead("alice"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, "alice");
    settled(markLeadAsSeen("alice"));
    EXPECT_EQ(stored("Leads/alice")["latestUpdateSeen"], true);

    as("owen");
    EXPECT_FALSE(settled(fetchLead("alice"))) << "another organisation's coach reads nothing";
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error fetching lead"));
    EXPECT_EQ(codeOf(markLeadAsSeen("alice")), "permission-denied");
}

TEST_F(UserDocuments, LeadsOfOneLocalDayIncludeItsFirstAndLastMillisecond)
{
    const QDateTime evening(QDate(2026, 3, 10), QTime(23, 30));
    const int64_t dayStart = QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toMSecsSinceEpoch();
    const int64_t nextDay = QDateTime(QDate(2026, 3, 11), QTime(0, 0)).toMSecsSinceEpoch();
    serverSet("Leads/alice", {{"latestUpdateDate", dayStart}});
    serverSet("Leads/bob", {{"latestUpdateDate", nextDay - 1}});
    serverSet("Leads/carol", {{"latestUpdateDate", nextDay}});
    as("dave");
    std::vector<std::string> ids;
    for (const Lead &lead : settled(fetchLeadsForDay(evening)))
        ids.push_back(lead.id.value_or(""));
    EXPECT_EQ(ids, (std::vector<std::string>{"bob", "alice"})) << "carol is of the next day and not of the organisation";
}

} // namespace
