#include "api/dataconnect/prescriptions-db-dataconnect.h"

#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::failureOf;
using movara::test_support::settled;

Json prescriptionRow(const std::string &id, const std::string &name, int second)
{
    char createdAt[40];
    std::snprintf(createdAt, sizeof createdAt, "2024-05-01T08:00:%02d.000Z", second);
    return {{"id", id}, {"name", name}, {"organizationId", "org1"}, {"createdAt", createdAt}};
}

std::vector<std::string> prescriptionIds(const std::vector<ExerciseBehavior> &prescriptions)
{
    std::vector<std::string> ids;
    for (const ExerciseBehavior &p : prescriptions)
        ids.push_back(p.id.value_or("?"));
    return ids;
}

/// "u1" signed in with "org1" selected. The organisation's full list holds "Zebra", "alpha" and "Push-up day",
/// made in that order; the pages answer nothing until a test says otherwise.
class PrescriptionAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void SetUp() override
    {
        TimedDataConnectAccessTest::SetUp();
        transport.answers["ListPrescriptions"] = {
            {"prescriptions",
             Json::array({prescriptionRow("z", "Zebra", 1), prescriptionRow("a", "alpha", 2), prescriptionRow("p", "Push-up day", 3)})}};
        for (const char *page : {"ListPrescriptionsPaginated", "SearchPrescriptionsPaginated"})
            transport.answers[page] = {{"prescriptions", Json::array()}};
        for (const char *count : {"CountPrescriptions", "CountPrescriptionsSearch"})
            transport.answers[count] = {{"prescriptions", Json::array({{{"_count", 0}}})}};
        transport.answers["UpsertPrescription"] = {{"prescription_upsert", {{"id", "p1"}}}};
    }
};

TEST_F(PrescriptionAccess, UnderTheTestHarnessTheFullListIsAbsentWhileThePagesAreEmpty)
{
    qputenv("MOVARA_TEST_HARNESS", "1");
    EXPECT_FALSE(settled(fetchPrescriptionsDataConnect()));
    EXPECT_FALSE(settled(fetchPrescriptionDataConnect("p1")));
    const auto page = settled(fetchPrescriptionsPaginatedDataConnect(20, 0, true, "name"));
    EXPECT_TRUE(page.items.empty());
    EXPECT_EQ(page.totalCount, 0);
    EXPECT_FALSE(settled(searchPrescriptionsPaginatedDataConnect("push", 20, 0)).hasMore);
    settled(pushPrescriptionDataConnect(ExerciseBehavior{}));
    settled(deletePrescriptionDataConnect("p1"));
    EXPECT_TRUE(transport.sent.empty());

    qunsetenv("MOVARA_TEST_HARNESS");
    services.organization.reset();
    EXPECT_EQ(settled(fetchPrescriptionsDataConnect()), std::vector<ExerciseBehavior>{}) << "no organisation: empty, not absent";
    EXPECT_TRUE(settled(fetchPrescriptionsPaginatedDataConnect(20, 0, true, "name")).items.empty());
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(PrescriptionAccess, TheSortKeyNameOrdersByNameAndAnyOtherByCreationTime)
{
    struct Case {
        std::optional<std::string> sortKey;
        bool ascending;
        const char *order;
    };
    for (const Case &c : {Case{"name", true, R"("orderByName":"ASC")"}, Case{"name", false, R"("orderByName":"DESC")"},
                          Case{"createdAt", true, R"("orderByCreatedAt":"ASC")"}, Case{"title", false, R"("orderByCreatedAt":"DESC")"},
                          Case{std::nullopt, false, R"("orderByCreatedAt":"DESC")"}}) {
        transport.sent.clear();
        settled(fetchPrescriptionsPaginatedDataConnect(20, 40, c.ascending, c.sortKey));
        EXPECT_EQ(transport.sent.at(0).variables.dump(),
                  std::string(R"({"organizationId":"org1","limit":20,"offset":40,)") + c.order + "}");
        EXPECT_EQ(transport.sent.at(1).variables.dump(), R"({"organizationId":"org1"})");
        settled(searchPrescriptionsPaginatedDataConnect("a_b", 10, 0, c.ascending, c.sortKey));
        EXPECT_EQ(transport.sent.at(2).variables.dump(),
                  std::string(R"({"organizationId":"org1","searchQuery":"%a_b%","limit":10,"offset":0,)") + c.order + "}");
        EXPECT_EQ(transport.sent.at(3).variables.dump(), R"({"organizationId":"org1","searchQuery":"%a_b%"})");
    }
    EXPECT_TRUE(printed("Fetching prescriptions: limit=20, offset=40, sortKey=title, asc=false"));
    EXPECT_TRUE(printed("Prescriptions fetched: 0 items"));
    EXPECT_TRUE(printed("Searching prescriptions: query=a_b, limit=10, offset=0, sortKey=null"));
    EXPECT_TRUE(printed("Search count fetched"));
}

TEST_F(PrescriptionAccess, ATimedOutPageIsAnsweredFromTheSortedFullList)
{
    struct Case {
        const char *held;
        std::optional<std::string> sortKey;
        bool ascending;
        int64_t offset, limit;
        std::vector<std::string> ids;
        bool hasMore;
    };
    for (const Case &c : {Case{"ListPrescriptionsPaginated", "name", true, 0, 2, {"p", "z"}, true},
                          Case{"CountPrescriptions", "name", false, 1, 5, {"z", "p"}, false},
                          Case{"ListPrescriptionsPaginated", std::nullopt, false, 0, 2, {"p", "a"}, true},
                          Case{"CountPrescriptions", "createdAt", true, 3, 2, {}, false}}) {
        transport.held = {c.held};
        auto page = fetchPrescriptionsPaginatedDataConnect(c.limit, c.offset, c.ascending, c.sortKey);
        EXPECT_FALSE(movara::test_support::waitFor(page, 20));
        clock->advance(30'000);
        const auto answered = settled(page);
        EXPECT_EQ(prescriptionIds(answered.items), c.ids) << c.held << " " << c.sortKey.value_or("none");
        EXPECT_EQ(answered.totalCount, 3);
        EXPECT_EQ(answered.hasMore, c.hasMore);
    }
    EXPECT_TRUE(printed("Paginated query failed: Query timed out"));
    EXPECT_TRUE(printed("Paginated query failed: Count query timed out"));
    EXPECT_TRUE(printed("Falling back to ListPrescriptions..."));
    EXPECT_TRUE(printed("ListPrescriptions succeeded with 3 items"));
    EXPECT_TRUE(severes.empty());

    // Both failing: the fallback's failure reaches the caller.
    transport.held.clear();
    transport.failures["ListPrescriptionsPaginated"] = std::make_exception_ptr(std::runtime_error("down"));
    transport.failures["ListPrescriptions"] = std::make_exception_ptr(std::runtime_error("still down"));
    EXPECT_STREQ(failureOf<std::runtime_error>(fetchPrescriptionsPaginatedDataConnect(2, 0, true, {})).what(), "still down");
    EXPECT_TRUE(printed("ListPrescriptions fallback also failed: still down"));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error fetching paginated prescriptions from Data Connect", 0), 0u);
}

TEST_F(PrescriptionAccess, TheSearchFallbackMatchesTheNameIgnoringCase)
{
    transport.failures["SearchPrescriptionsPaginated"] = std::make_exception_ptr(std::runtime_error("no search"));
    const auto found = settled(searchPrescriptionsPaginatedDataConnect("PUSH", 20, 0));
    EXPECT_EQ(prescriptionIds(found.items), std::vector<std::string>{"p"});
    EXPECT_EQ(found.totalCount, 1);
    EXPECT_TRUE(printed("Paginated search failed, falling back to ListPrescriptions: no search"));
    EXPECT_TRUE(settled(searchPrescriptionsPaginatedDataConnect("%", 20, 0)).items.empty()) << "the query is plain text";

    transport.failures.clear();
    transport.held = {"CountPrescriptionsSearch"};
    auto page = searchPrescriptionsPaginatedDataConnect("H", 1, 0, true, "name");
    clock->advance(30'000);
    const auto answered = settled(page);
    EXPECT_EQ(prescriptionIds(answered.items), std::vector<std::string>{"p"}) << "alpha and Push-up day hold an h; capitals first";
    EXPECT_EQ(answered.totalCount, 2);
    EXPECT_TRUE(answered.hasMore);
    EXPECT_TRUE(printed("Paginated search failed, falling back to ListPrescriptions: Search count query timed out"));
}

TEST_F(PrescriptionAccess, ASaveSendsEveryVariableWithNullsAndTheCreatorFallsBackToTheSignedInUser)
{
    ExerciseBehavior prescription;
    prescription.id = "p1";
    prescription.name = "Heavy";
    prescription.repRangeMetric.reset();
    prescription.intensityMetric.reset();
    settled(pushPrescriptionDataConnect(prescription));
    ASSERT_EQ(transport.names(), std::vector<std::string>{"UpsertPrescription"});
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"id":"p1","name":"Heavy","minRepRange":null,"maxRepRange":null,"repRange":null,"repRangeMetric":null,)"
              R"("minIntensity":null,"maxIntensity":null,"intensity":null,"intensityMetric":null,"numberOfSetsForProgress":null,)"
              R"("numberOfSetsForRegress":null,"useSecondsGoal":null,"useRepGoal":null,"goalIncrementPrevious":null,"goal":null,)"
              R"("rest":null,"exerciseingDuration":null,"setCount":null,"isWarmup":null,"coachInstruction":null,"isEmom":null,)"
              R"("emomDuration":null,"labels":null,"setSpecifics":null,"organizationId":"org1","createdBy":"u1",)"
              R"("enableProgressiveOverload":null})");

    prescription.organizationId = "org2";
    prescription.createdBy = "coach";
    prescription.exerciseingDuration = 40;
    prescription.enableProgressiveOverload = true;
    prescription.labels = std::vector<LabelItem>{LabelItem{"Load", "Heavy"}};
    ExerciseBehavior firstSet;
    firstSet.rest = 60;
    prescription.setSpecifics = std::vector<ExerciseBehavior>{firstSet};
    settled(pushPrescriptionDataConnect(prescription));
    const Json &sent = transport.sent.at(1).variables;
    EXPECT_EQ(sent["organizationId"], "org2");
    EXPECT_EQ(sent["createdBy"], "coach");
    EXPECT_EQ(sent["exerciseingDuration"], 40);
    EXPECT_EQ(sent["enableProgressiveOverload"], true);
    EXPECT_EQ(sent["labels"], Json::array({LabelItem{"Load", "Heavy"}.toJson()}));
    EXPECT_EQ(sent["setSpecifics"].at(0)["rest"], 60);

    services.organization.reset();
    prescription.organizationId.reset();
    EXPECT_STREQ(failureOf<std::runtime_error>(pushPrescriptionDataConnect(prescription)).what(), "Organization ID is required");
    EXPECT_EQ(transport.sent.size(), 2u) << "nothing sent";
    EXPECT_EQ(severes.at(0).rfind("Error pushing prescription to Data Connect", 0), 0u);
}

TEST_F(PrescriptionAccess, RowsAreReadWithTheirCreationTimeAndTheirProgressiveOverload)
{
    transport.answers["GetPrescription"] = {{"prescription", Json::parse(R"({"id": "p1", "organizationId": "org1",
        "name": "Heavy", "exerciseingDuration": 30, "labels": [], "createdAt": "2024-05-01T08:00:00.007Z",
        "updatedAt": "2024-05-02T08:00:00Z", "enableProgressiveOverload": true})")}};
    const ExerciseBehavior read = *settled(fetchPrescriptionDataConnect("p1"));
    EXPECT_EQ(read.createdAt, 1'714'550'400'007);
    EXPECT_EQ(read.exerciseingDuration, 30);
    EXPECT_EQ(read.labels, std::vector<LabelItem>{});
    EXPECT_EQ(read.enableProgressiveOverload, true);
    EXPECT_TRUE(printed("Fetching prescription: p1"));
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"id":"p1"})");

    // A row without the flag reads the model's default, as one without its metrics does.
    const ExerciseBehavior plain = settled(fetchPrescriptionsDataConnect())->at(0);
    EXPECT_EQ(plain.enableProgressiveOverload, ExerciseBehavior{}.enableProgressiveOverload);
    EXPECT_FALSE(plain.labels);

    transport.answers["GetPrescription"] = {{"prescription", nullptr}};
    EXPECT_FALSE(settled(fetchPrescriptionDataConnect("p2")));
    transport.failures["GetPrescription"] = std::make_exception_ptr(OperationError("permission-denied", "another organisation"));
    EXPECT_FALSE(settled(fetchPrescriptionDataConnect("p3")));
    EXPECT_TRUE(printed("Prescription not found: p3 (another organisation)"));
    EXPECT_TRUE(severes.empty());

    transport.failures["ListPrescriptions"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_FALSE(settled(fetchPrescriptionsDataConnect()));
    transport.failures["DeletePrescription"] = std::make_exception_ptr(std::runtime_error("refused"));
    EXPECT_ANY_THROW(settled(deletePrescriptionDataConnect("p1")));
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_EQ(severes[0].rfind("Error fetching prescriptions from Data Connect", 0), 0u);
    EXPECT_EQ(severes[1].rfind("Error deleting prescription from Data Connect", 0), 0u);
}

} // namespace
} // namespace movara::dataconnect
