#include "generated/dataconnect/archive_user.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_coaching_lead.h"
#include "generated/dataconnect/list_client_activities_by_types_and_user_paginated.h"
#include "generated/dataconnect/list_client_activities_paginated.h"
#include "generated/dataconnect/list_coaching_leads_paginated.h"
#include "generated/dataconnect/list_users_paginated.h"
#include "generated/dataconnect/search_archived_users_paginated.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

class BackOfficeClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(BackOfficeClient, PagedListsWriteTheirKeysInDeclaredOrderAndTellUnsetNullAndValueApart)
{
    auto builder = connector.listUsersPaginated("org1", 20, 40);
    EXPECT_EQ(builder.ref().variables().toJson().dump(), R"({"organizationId":"org1","limit":20,"offset":40})");
    builder.orderByUsername(std::nullopt);
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"organizationId":"org1","limit":20,"offset":40,"orderByUsername":null})");
    builder.orderByUsername(OrderDirection::DESC);
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"organizationId":"org1","limit":20,"offset":40,"orderByUsername":"DESC"})");

    EXPECT_EQ(connector.searchArchivedUsersPaginated("org1", "%anna%", 20, 0).ref().variables().toJson().dump(),
              R"({"organizationId":"org1","searchQuery":"%anna%","limit":20,"offset":0})");
    EXPECT_EQ(connector.archiveUser("u1").ref().variables().toJson().dump(), R"({"id":"u1"})");
}

TEST_F(BackOfficeClient, ActivityListsAlwaysAskForFifty)
{
    EXPECT_EQ(connector.listClientActivitiesPaginated("org1", 100).ref().variables().toJson().dump(),
              R"({"organizationId":"org1","limit":50,"offset":100})");
    EXPECT_EQ(connector.listClientActivitiesByTypesAndUserPaginated("org1", {"new_lead", "first_signup"}, "u1", 0)
                  .ref()
                  .variables()
                  .toJson()
                  .dump(),
              R"({"organizationId":"org1","activityTypes":["new_lead","first_signup"],"userId":"u1","limit":50,"offset":0})");
}

TEST_F(BackOfficeClient, AChangedKeyMayBeAbsentButARowNeedsItsRequiredFields)
{
    EXPECT_FALSE(ArchiveUserData::fromJson(Json{{"user_update", nullptr}}).user_update);
    EXPECT_FALSE(ArchiveUserData::fromJson(Json::object()).user_update);
    EXPECT_EQ(ArchiveUserData::fromJson(Json{{"user_update", {{"id", "u1"}}}}).user_update->id, "u1");
    EXPECT_THROW(ArchiveUserData::fromJson(Json{{"user_update", Json::object()}}), DecodingError);

    const auto page = [](const char *row) { return Json::parse(std::string(R"({"users": [)") + row + "]}"); };
    const auto minimal = ListUsersPaginatedData::fromJson(page(R"({"id": "u1", "organizationId": "org1"})")).users.at(0);
    EXPECT_EQ(minimal, (ListUsersPaginatedUsers{.id = "u1", .organizationId = "org1"}));
    for (const char *row : {R"({"organizationId": "org1"})", R"({"id": "u1"})", R"({"id": "u1", "organizationId": null})"})
        EXPECT_THROW(ListUsersPaginatedData::fromJson(page(row)), DecodingError) << row;
}

TEST_F(BackOfficeClient, LeadDataAndActivityMetadataComeBackAsTheyWere)
{
    for (const char *data : {R"({"goal": "strength", "days": [1, 3]})", R"([1, "two"])", R"("text")", "4.5"}) {
        const Json row = Json::parse(std::string(R"({"id": "l1", "organizationId": "org1", "data": )") + data + "}");
        const auto lead = ListCoachingLeadsPaginatedCoachingLeads::fromJson(row);
        EXPECT_EQ(lead.data, Json::parse(data));
        EXPECT_EQ(lead.toJson(), row) << data;
    }
    EXPECT_FALSE(ListCoachingLeadsPaginatedCoachingLeads::fromJson(Json{{"id", "l1"}, {"organizationId", "o"}, {"data", nullptr}}).data);

    const Json activity = Json::parse(R"({"id": "a1", "activityType": "streak_achieved", "title": "T", "userId": "u1",
        "metadata": "{\"username\": \"Anna\"}", "organizationId": "org1"})");
    const auto row = ListClientActivitiesPaginatedClientActivities::fromJson(activity);
    EXPECT_EQ(row.metadata, "{\"username\": \"Anna\"}");
    EXPECT_EQ(row.toJson(), activity);
}

TEST_F(BackOfficeClient, ALeadRowNeedsItsOrganisationAndADeletedLeadMayBeGone)
{
    // One row without its organisation fails the whole page, as one without its id does.
    for (const char *rows : {R"([{"id": "l1", "organizationId": "org1"}, {"id": "l2"}])",
                             R"([{"organizationId": "org1"}])", R"([{"id": "l1", "organizationId": null}])"})
        EXPECT_THROW(ListCoachingLeadsPaginatedData::fromJson(Json{{"coachingLeads", Json::parse(rows)}}), DecodingError) << rows;
    EXPECT_EQ(ListCoachingLeadsPaginatedData::fromJson(Json{{"coachingLeads", Json::array()}}).coachingLeads.size(), 0u);

    EXPECT_FALSE(DeleteCoachingLeadData::fromJson(Json{{"coachingLead_delete", nullptr}}).coachingLead_delete);
    EXPECT_EQ(DeleteCoachingLeadData::fromJson(Json{{"coachingLead_delete", {{"id", "l1"}}}}).coachingLead_delete->id, "l1");
    EXPECT_EQ(connector.listCoachingLeadsPaginated("org1", 50, 0).orderByCreatedAt(OrderDirection::DESC).ref().variables().toJson().dump(),
              R"({"organizationId":"org1","limit":50,"offset":0,"orderByCreatedAt":"DESC"})");
}

TEST_F(BackOfficeClient, TimestampsAreReadAsInstantsAndWrittenInUtc)
{
    const auto user = [](const char *signup) {
        return ListUsersPaginatedUsers::fromJson(Json{{"id", "u1"}, {"organizationId", "o"}, {"signupDate", signup}});
    };
    EXPECT_EQ(user("2024-05-01T10:00:00.5+02:00").toJson().at("signupDate"), "2024-05-01T08:00:00.500000000Z");
    for (const char *bad : {"2024-05-01 10:00:00Z", "2024-13-45T99:99:99Z"}) {
        try {
            user(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const DecodingError &e) {
            EXPECT_STREQ(e.what(), "Invalid Date provided!");
        }
    }
}

} // namespace
} // namespace movara::dataconnect
