#include "api/dataconnect/client-activities-db-dataconnect.h"
#include "api/dataconnect/coaching-leads-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"

#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::settled;

Json userRows(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", "u" + std::to_string(i)}, {"organizationId", "org1"}});
    return rows;
}

Json countOf(int64_t n)
{
    return Json::array({{{"_count", n}}});
}

/// Every operation answers an empty page, a count of 0 or no changed row, until a test says otherwise.
class BackOfficeAccess : public movara::test_support::DataConnectAccessTest {
protected:
    void SetUp() override
    {
        DataConnectAccessTest::SetUp();
        for (const std::string members : {"Users", "Coaches", "ArchivedUsers"}) {
            for (const std::string &list : {"List" + members + "Paginated", "Search" + members + "Paginated"})
                transport.answers[list] = {{"users", Json::array()}};
            for (const std::string &count : {"Count" + members, "Count" + members + "Search"})
                transport.answers[count] = {{"users", countOf(0)}};
        }
        transport.answers["CountUsersSignedUpAfter"] = {{"users", countOf(0)}};
        for (const char *list : {"ListCoachingLeadsPaginated", "SearchCoachingLeadsPaginated"})
            transport.answers[list] = {{"coachingLeads", Json::array()}};
        for (const char *count : {"CountCoachingLeads", "CountCoachingLeadsSearch"})
            transport.answers[count] = {{"coachingLeads", countOf(0)}};
        for (const std::string filter : {"", "ByUser", "ByTypes", "ByTypesAndUser"}) {
            transport.answers["ListClientActivities" + filter + "Paginated"] = {{"clientActivities", Json::array()}};
            transport.answers["CountClientActivities" + filter] = {{"clientActivities", Json::array()}};
        }
    }
};

TEST_F(BackOfficeAccess, WithoutAnOrganisationNothingIsAskedAndEverythingIsEmpty)
{
    services.organization.reset();
    EXPECT_TRUE(settled(fetchUsersPaginatedDataConnect(20, 0, true, std::nullopt)).items.empty());
    EXPECT_EQ(settled(searchArchivedUsersPaginatedDataConnect("ann", 20, 0, true)).totalCount, 0);
    EXPECT_TRUE(settled(fetchCoachingLeadsPaginatedDataConnect(20, 0, false)).items.empty());
    EXPECT_TRUE(settled(fetchClientActivitiesByTypesPaginatedDataConnect({"new_lead"}, 0)).items.empty());
    EXPECT_EQ(settled(getTotalUserCountDataConnect()), 0);
    EXPECT_EQ(settled(getNewUsersCountDataConnect()), 0);
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(BackOfficeAccess, MoreFollowsWhileTheCountExceedsWhatWasShown)
{
    struct Case {
        int64_t count;
        bool hasMore;
    };
    for (const Case c : {Case{60, false}, Case{61, true}}) {
        transport.answers["ListCoachesPaginated"] = {{"users", userRows(20)}};
        transport.answers["CountCoaches"] = {{"users", countOf(c.count)}};
        const auto page = settled(fetchCoachesPaginatedDataConnect(20, 40, true, std::nullopt));
        EXPECT_EQ(page.items.size(), 20u);
        EXPECT_EQ(page.totalCount, c.count);
        EXPECT_EQ(page.hasMore, c.hasMore) << c.count;
    }
    // No count row: a total of 0, and nothing more.
    transport.answers["CountCoaches"] = {{"users", Json::array()}};
    const auto page = settled(fetchCoachesPaginatedDataConnect(20, 0, true, std::nullopt));
    EXPECT_EQ(page.totalCount, 0);
    EXPECT_FALSE(page.hasMore);
}

TEST_F(BackOfficeAccess, MembersAreOrderedByNameWhateverTheSortKey)
{
    settled(fetchUsersPaginatedDataConnect(20, 0, false, std::string("email")));
    EXPECT_EQ(transport.sent.at(0).variables.dump(),
              R"({"organizationId":"org1","limit":20,"offset":0,"orderByUsername":"DESC"})");
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"ListUsersPaginated", "CountUsers"}));
    EXPECT_TRUE(printed("Fetching users: limit=20, offset=0, sortKey=email, asc=false"));
    EXPECT_TRUE(printed("Count fetched"));
}

TEST_F(BackOfficeAccess, ASearchSendsTheSamePatternToThePageAndItsCount)
{
    settled(searchUsersPaginatedDataConnect("anna", 20, 0));
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[0].variables.at("searchQuery"), "%anna%");
    EXPECT_EQ(transport.sent[0].variables.at("orderByUsername"), "ASC");
    EXPECT_EQ(transport.sent[1].variables, Json({{"organizationId", "org1"}, {"searchQuery", "%anna%"}}));
    EXPECT_TRUE(printed("Searching users: query=anna, limit=20, offset=0"));

    transport.sent.clear();
    settled(searchCoachingLeadsPaginatedDataConnect("", 10, 0, false));
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"organizationId":"org1","searchQuery":"%%","limit":10,"offset":0,"orderByCreatedAt":"DESC"})");
    EXPECT_EQ(transport.sent[1].variables.at("searchQuery"), "%%");
}

TEST_F(BackOfficeAccess, NewUsersAreCountedFromThirtyDaysBeforeNowToTheMillisecond)
{
    services.now = 1'714'550'400'007; // 2024-05-01T08:00:00.007Z
    transport.answers["CountUsersSignedUpAfter"] = {{"users", countOf(4)}};
    EXPECT_EQ(settled(getNewUsersCountDataConnect()), 4);
    EXPECT_EQ(transport.sent.at(0).variables.at("afterDate"), "2024-04-01T08:00:00.007000000Z");

    // A failing count is 0, after its severe line.
    transport.failures["CountUsers"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_EQ(settled(getTotalUserCountDataConnect()), 0);
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error getting total user count", 0), 0u);
}

TEST_F(BackOfficeAccess, RowsMapToTheirModels)
{
    transport.answers["ListUsersPaginated"] = {
        {"users", Json::parse(R"([{"id": "u1", "organizationId": "org1", "email": "a@example.org", "isCoach": true,
                                   "updateDate": "2024-05-01T08:00:00.007Z"}])")}};
    const User user = settled(fetchUsersPaginatedDataConnect(20, 0, true, std::nullopt)).items.at(0);
    EXPECT_EQ(user.uid, "u1");
    EXPECT_EQ(user.email, "a@example.org");
    EXPECT_EQ(user.updateDate, 1'714'550'400'007);
    EXPECT_FALSE(user.signupDate);
    EXPECT_FALSE(user.isCoach);

    transport.answers["ListCoachingLeadsPaginated"] = {
        {"coachingLeads", Json::parse(R"([{"id": "l1", "organizationId": "org1", "message": "Hi", "data": {"a": 1}}])")}};
    const CoachingLead lead = settled(fetchCoachingLeadsPaginatedDataConnect(20, 0, false)).items.at(0);
    EXPECT_EQ(lead, (CoachingLead{.id = "l1", .message = "Hi"}));
    EXPECT_EQ(transport.sent.back().operation, "CountCoachingLeads");
}

TEST_F(BackOfficeAccess, ActivityMetadataMustBeAnObject)
{
    const auto row = [](const char *metadata) {
        Json r = Json::parse(R"({"id": "a1", "activityType": "first_signup", "title": "Signed up", "userId": "u1",
                                 "organizationId": "org1", "createdAt": "2024-05-01T08:00:00Z"})");
        if (metadata)
            r["metadata"] = metadata;
        return Json{{"clientActivities", Json::array({r})}};
    };
    transport.answers["ListClientActivitiesByUserPaginated"] = row(R"({"username": "Anna"})");
    const auto page = settled(fetchClientActivitiesByUserPaginatedDataConnect("u1", 50));
    EXPECT_EQ(page.items.at(0).metadata, Json({{"username", "Anna"}}));
    EXPECT_EQ(page.items.at(0).createdAt, 1'714'550'400'000);
    EXPECT_EQ(transport.sent.at(0).variables.dump(), R"({"organizationId":"org1","userId":"u1","limit":50,"offset":50})");
    EXPECT_EQ(transport.sent.at(1).variables.dump(), R"({"organizationId":"org1","userId":"u1"})");
    EXPECT_TRUE(printed("Fetching activities by user: userId=u1, limit=50, offset=50"));

    transport.answers["ListClientActivitiesByUserPaginated"] = row(nullptr);
    EXPECT_FALSE(settled(fetchClientActivitiesByUserPaginatedDataConnect("u1", 0)).items.at(0).metadata);

    transport.answers["ListClientActivitiesByUserPaginated"] = row("[1, 2]");
    EXPECT_ANY_THROW(settled(fetchClientActivitiesByUserPaginatedDataConnect("u1", 0)));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error fetching activities by user from Data Connect", 0), 0u);
}

TEST_F(BackOfficeAccess, ArchivingAndDeletingPassTheirFailuresOn)
{
    settled(dataconnect::archiveUser("u1"));
    EXPECT_EQ(transport.sent.at(0).variables, Json({{"id", "u1"}}));
    EXPECT_TRUE(printed("Archived user: u1"));
    transport.failures["UnarchiveUser"] = std::make_exception_ptr(std::runtime_error("refused"));
    EXPECT_ANY_THROW(settled(dataconnect::unarchiveUser("u1")));
    transport.failures["DeleteCoachingLead"] = std::make_exception_ptr(std::runtime_error("refused"));
    EXPECT_ANY_THROW(settled(deleteCoachingLeadDataConnect("l1")));
    EXPECT_EQ(severes.size(), 2u);
    EXPECT_EQ(severes.at(1).rfind("Error deleting coaching lead", 0), 0u);
}

} // namespace
} // namespace movara::dataconnect
