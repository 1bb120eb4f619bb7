// Who writes an organisation's own record and its public landing page, tried over the documents channel as
// the App writes them.
#include "backend-services-fixture.h"

#include "sdk/document-database.h"

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

/// "gym" was founded by "founder", coached by "coach" and trained in by "client"; "outsider" belongs to no
/// organisation and "rival" coaches another one. The gym has no landing page yet.
class OrganizationRecordsAccess : public BackendServicesTest {
protected:
    void SetUp() override
    {
        serverSet("Organizations/gym", {{"id", "gym"}, {"name", "Gym"}, {"creatorUid", "founder"}});
        serverSet("Users/founder", {{"organizationId", "gym"}, {"isCoach", true}});
        serverSet("Users/coach", {{"organizationId", "gym"}, {"isCoach", true}});
        serverSet("Users/client", {{"organizationId", "gym"}});
        serverSet("Users/outsider", {{"username", "Mallory"}});
        serverSet("Users/rival", {{"organizationId", "rival-gym"}, {"isCoach", true}});
    }

    std::string writeAs(const std::string &uid, const std::string &path, const Json &data)
    {
        backend.setCurrentUid(uid);
        return failureCode(db.doc(path).set(data));
    }


    DocumentDatabase db{appMessenger};
};

TEST_F(OrganizationRecordsAccess, NobodyOutsideTheOrganisationsRunnersClaimsItsLandingPage)
{
    const Json squatted = {{"sectionOrder", Json::array({"faqs"})}, {"ownerId", "outsider"}};
    EXPECT_EQ(writeAs("outsider", "OrganizationLandingPages/gym", squatted), "permission-denied");
    EXPECT_EQ(writeAs("rival", "OrganizationLandingPages/gym", {{"sectionOrder", Json::array()}, {"ownerId", "rival"}}),
              "permission-denied");
    EXPECT_EQ(writeAs("client", "OrganizationLandingPages/gym", {{"sectionOrder", Json::array()}}), "permission-denied")
        << "a client of the gym reads its page but does not write it";
    EXPECT_TRUE(serverData("OrganizationLandingPages/gym").is_null());

    EXPECT_EQ(writeAs("coach", "OrganizationLandingPages/gym", {{"sectionOrder", Json::array({"services"})}}), "");
    EXPECT_EQ(writeAs("founder", "OrganizationLandingPages/gym", {{"sectionOrder", Json::array({"services", "faqs"})}}), "");
    EXPECT_EQ(writeAs("outsider", "OrganizationLandingPages/gym", squatted), "permission-denied") << "nor edits it later";
    backend.setCurrentUid("outsider");
    EXPECT_EQ(failureCode(db.doc("OrganizationLandingPages/gym").remove()), "permission-denied");
    backend.setCurrentUid("client");
    EXPECT_EQ(settled(db.doc("OrganizationLandingPages/gym").get()).data["sectionOrder"], Json::array({"services", "faqs"}));
}

TEST_F(OrganizationRecordsAccess, NobodyFoundsAnOrganisationOrRewritesOneTheyDoNotRun)
{
    // Founding is the server function's: a record written directly would squat the name.
    EXPECT_EQ(writeAs("outsider", "Organizations/new-gym", {{"id", "new-gym"}, {"name", "Mine"}, {"ownerId", "outsider"}}),
              "permission-denied");
    EXPECT_TRUE(serverData("Organizations/new-gym").is_null());
    EXPECT_EQ(writeAs("client", "Organizations/gym", {{"id", "gym"}, {"name", "Renamed"}, {"creatorUid", "founder"}}),
              "permission-denied");
    EXPECT_EQ(writeAs("rival", "Organizations/gym", {{"id", "gym"}, {"name", "Renamed"}, {"creatorUid", "founder"}}),
              "permission-denied");
    EXPECT_EQ(writeAs("coach", "Organizations/gym", {{"id", "gym"}, {"name", "Gym & Co"}, {"creatorUid", "coach"}}),
              "permission-denied")
        << "who founded it is the server's to say";
    EXPECT_EQ(writeAs("coach", "Organizations/gym", {{"id", "gym"}, {"name", "Gym & Co"}, {"creatorUid", "founder"}}), "");
    EXPECT_EQ(serverData("Organizations/gym")["name"], "Gym & Co");
}

} // namespace
