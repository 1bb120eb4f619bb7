#include "api/firestore/business.h"

#include "document-routines-fixture.h"

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

using BusinessDocuments = DocumentRoutinesTest;

TEST_F(BusinessDocuments, OrganisationPagesAndProductsBelongToTheOrganisation)
{
    serverSet("Organizations/org1", {{"name", "Gym"}});
    as("dave");
    const Organization record = settled(fetchOrganization("org1")).value();
    EXPECT_EQ(record.id, "org1");
    settled(saveOrganization(record));
    EXPECT_TRUE(output.wasPrinted("Organization org1 saved"));

    const OrganizationLandingPage empty = settled(fetchOrganizationLandingPage("org1"));
    EXPECT_EQ(empty.toJson(), OrganizationLandingPage{}.toJson()) << "a page never saved reads as an empty page";
    settled(saveOrganizationLandingPage("org1", empty));

    EXPECT_EQ(codeOf(fetchOrganizationProducts()), "exception: Organization ID is not set");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "error fetching organization products"));
    organization.loaded = "org1";
    OrganizationProduct product = OrganizationProduct::fromJson(Json{{"name", "Coaching"}, {"organizationId", "org1"}});
    product.productId = "pr1";
    settled(pushOrganizationProduct(product));
    const auto products = settled(fetchOrganizationProducts());
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].productId, "pr1");

    as("owen");
    EXPECT_EQ(codeOf(fetchOrganization("org1")), "permission-denied");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "error fetching organization org1"));
    EXPECT_EQ(codeOf(saveOrganizationLandingPage("org1", empty)), "permission-denied");
}

// The services page keeps the whole list in one document of the organisation, in its order and with every field.
TEST_F(BusinessDocuments, CoachingServicesAreKeptInTheirOrderForTheOrganisationOnly)
{
    serverSet("Organizations/org1", {{"name", "Gym"}});
    as("dave");
    EXPECT_EQ(settled(fetchCoachingServices("org1")), std::nullopt) << "a list never stored reads as none";

    CoachingService run = CoachingService::create("dave", "Weekly runs", "Run Club", 12.5, "monthly");
    run.category = "cardio";
    run.maxClients = 0;
    run.features = {"Route planning"};
    run.includedServices = {"Check-in", "Check-in"};
    run.isActive = false;
    CoachingService lift = CoachingService::create("dave", "Barbell basics", "Lift", 99.0);
    settled(saveCoachingServices("org1", {run, lift}));
    EXPECT_EQ(settled(fetchCoachingServices("org1")), (std::vector<CoachingService>{run, lift}));

    settled(saveCoachingServices("org1", {}));
    EXPECT_EQ(settled(fetchCoachingServices("org1")), std::vector<CoachingService>{}) << "an emptied list stays empty";

    as("owen");
    EXPECT_EQ(codeOf(fetchCoachingServices("org1")), "permission-denied");
    EXPECT_EQ(codeOf(saveCoachingServices("org1", {run})), "permission-denied");
}

TEST_F(BusinessDocuments, EventsTicketsAndErrorsAreWrittenAndPaged)
{
    for (int i = 0; i < 3; ++i) {
        UserEvent event = UserEvent::create("signup", "alice");
        event.id = "ev" + std::to_string(i);
        event.date = 100 + i;
        if (i == 2)
            event.couponId = "CODE";
        settled(pushUserEvent(event));
    }
    EXPECT_EQ(settled(fetchUserEvents(std::nullopt, 102)).size(), 2u) << "older than the cursor";
    EXPECT_EQ(settled(fetchUserEvents(std::string("CODE"), 1000)).size(), 1u);

    const std::string ticket = settled(pushSupportTicket(Json{{"uid", "alice"}, {"text", "help"}}));
    EXPECT_EQ(stored(ticket)["text"], "help");
    const std::string error = settled(saveError("boom", "at main", Json{{"page", "home"}}, std::string("alice")));
    const Json saved = stored(error);
    EXPECT_EQ(saved["error"], "boom");
    EXPECT_EQ(saved["userId"], "alice");
    EXPECT_TRUE(saved["timestamp"].is_number_integer());
    EXPECT_TRUE(output.wasLogged(LogLevel::info, "Error saved id: "));
}

TEST_F(BusinessDocuments, AffiliateFiguresAreReadAndCustomersCounted)
{
    serverSet("AffiliatePartners/partner", {{"uid", "alice"}, {"name", "Partner"}});
    serverSet("Affiliates/CODE", {{"uid", "alice"}});
    serverSet("Affiliates/CODE/Invoices/i1", {{"amount", 5}});
    serverSet("Affiliates/CODE/Events/e1", {{"created", 1}});
    serverSet("Affiliates/CODE/Events/e2", {{"created", 2}});
    serverSet("Affiliates/CODE/StripeCustomers/c1", {{"status", "trialing"}});
    serverSet("Affiliates/CODE/StripeCustomers/c2", {{"status", "active"}});
    serverSet("Affiliates/CODE/StripeCustomers/c3", {{"status", "active"}});

    EXPECT_TRUE(settled(getAffiliatePartner("partner")));
    EXPECT_TRUE(settled(fetchAffiliateCodeData("CODE")));
    EXPECT_EQ(settled(fetchAffiliateInvoices("CODE")), std::vector<Json>{(Json{{"amount", 5}})});
    EXPECT_EQ(settled(fetchAffiliateCodeEvents("CODE"))[0]["created"], 2);
    EXPECT_EQ(settled(fetchTrailAffiliateCodeCount("CODE")), 1);
    EXPECT_EQ(settled(fetchActiveAffiliateCodeSubscriptionsCount("CODE")), 2);

    as("carol");
    EXPECT_EQ(codeOf(fetchAffiliateCodeData("CODE")), "permission-denied");
    EXPECT_EQ(settled(fetchActiveAffiliateCodeSubscriptionsCount("CODE")), 0) << "another's customers are not counted";
}

} // namespace
