#include "api/dataconnect/assessment-forms-db-dataconnect.h"

#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::failureOf;
using movara::test_support::settled;

Json formsCount(int64_t n)
{
    return Json::array({{{"_count", n}}});
}

Json templateRow(const std::string &id)
{
    return {{"id", id}, {"title", "Intake " + id}, {"form", Json::array({{{"id", "q1"}, {"type", "text"}}})}};
}

/// "u1" signed in with "org1" selected; every form operation answers an empty result until a test says otherwise.
class AssessmentFormAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void SetUp() override
    {
        TimedDataConnectAccessTest::SetUp();
        for (const char *list : {"ListAssessmentFormSubmissionsPaginated", "SearchAssessmentFormSubmissionsPaginated",
                                 "ListUserAssessmentFormSubmissions"})
            transport.answers[list] = {{"assessmentFormSubmissions", Json::array()}};
        for (const char *count : {"CountAssessmentFormSubmissions", "CountAssessmentFormSubmissionsSearch"})
            transport.answers[count] = {{"assessmentFormSubmissions", formsCount(0)}};
        for (const char *list : {"ListAssessmentFormTemplates", "SearchAssessmentFormTemplatesPaginated"})
            transport.answers[list] = {{"assessmentFormTemplates", Json::array()}};
        transport.answers["CountAssessmentFormTemplatesSearch"] = {{"assessmentFormTemplates", formsCount(0)}};
        transport.answers["UpsertAssessmentFormSubmission"] = {{"assessmentFormSubmission_upsert", {{"id", "s1"}}}};
        transport.answers["UpsertAssessmentFormTemplate"] = {{"assessmentFormTemplate_upsert", {{"id", "f1"}}}};
    }
};

TEST_F(AssessmentFormAccess, ASubmissionIsWrittenWithAllThirteenKeysUnderItsOwnOrganisation)
{
    settled(upsertAssessmentFormSubmissionDataConnect(Json::parse(R"({"id": "s1", "organizationId": "org2",
        "status": "user_completed", "completedBy": "u1", "form": [{"id": "q1", "answer": 3}], "data": "free text",
        "submittedAt": 1714550400000, "name": null})")));
    ASSERT_EQ(transport.names(), std::vector<std::string>{"UpsertAssessmentFormSubmission"});
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"id":"s1","organizationId":"org2","templateId":null,"title":null,"status":"user_completed",)"
              R"("assignedBy":null,"assignedTo":null,"completedBy":"u1","submittedBy":null,"name":null,"email":null,)"
              R"("form":[{"id":"q1","answer":3}],"data":"free text"})");
    EXPECT_TRUE(printed("Upserted assessment form submission: s1"));

    // Without its id or organisation nothing is sent, and the failure is passed on.
    for (const char *map : {R"({"organizationId": "org1"})", R"({"id": "s2", "organizationId": 7})"})
        EXPECT_ANY_THROW(settled(upsertAssessmentFormSubmissionDataConnect(Json::parse(map)))) << map;
    EXPECT_EQ(transport.sent.size(), 1u);
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_EQ(severes[0].rfind("Error upserting assessment form submission", 0), 0u);
}

TEST_F(AssessmentFormAccess, SubmissionRowsBecomeMapsWithTheirTextKeysAlwaysAndTheRestWhenPresent)
{
    transport.answers["GetAssessmentFormSubmission"] = {{"assessmentFormSubmission", Json::parse(R"({"id": "s1",
        "organizationId": "org1", "title": "Intake", "form": null, "data": {"weight": 80}, "email": null,
        "submittedAt": "2024-05-01T08:00:00.007Z"})")}};
    const Json map = *settled(fetchAssessmentFormSubmissionDataConnect("s1"));
    EXPECT_EQ(map.dump(), R"({"id":"s1","organizationId":"org1","templateId":null,"title":"Intake","status":null,)"
                          R"("assignedBy":null,"assignedTo":null,"completedBy":null,"submittedBy":null,"name":null,)"
                          R"("email":null,"data":{"weight":80},"submittedAt":1714550400007})");
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"id":"s1","organizationId":"org1"})");

    // The user's rows carry no name or e-mail, whatever the answer holds.
    transport.answers["ListUserAssessmentFormSubmissions"] = {{"assessmentFormSubmissions", Json::parse(R"([
        {"id": "s1", "organizationId": "org1", "name": "Anna", "email": "anna@example.org", "form": [1]},
        {"id": "s2", "organizationId": "org1", "updatedAt": "2024-05-01T08:00:01Z"}])")}};
    const auto mine = settled(fetchUserAssessmentFormsDataConnect("u2"));
    ASSERT_EQ(mine.size(), 2u);
    for (const Json &submission : mine) {
        EXPECT_TRUE(submission.at("name").is_null());
        EXPECT_TRUE(submission.at("email").is_null());
    }
    EXPECT_EQ(mine[0]["form"], Json::array({1}));
    EXPECT_EQ(mine[1]["updatedAt"], 1714550401000);
    EXPECT_EQ(transport.sent.back().variables.dump(), R"({"userId":"u2"})");
}

TEST_F(AssessmentFormAccess, SubmissionPagesAreOrderedBySubmissionTimeAndSearchTheSamePatternAsTheirCount)
{
    settled(fetchAssessmentFormSubmissionsPaginatedDataConnect(20, 40, false));
    settled(searchAssessmentFormSubmissionsPaginatedDataConnect("a_b", 10, 0, true));
    ASSERT_EQ(transport.names(),
              (std::vector<std::string>{"ListAssessmentFormSubmissionsPaginated", "CountAssessmentFormSubmissions",
                                        "SearchAssessmentFormSubmissionsPaginated", "CountAssessmentFormSubmissionsSearch"}));
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"organizationId":"org1","limit":20,"offset":40,"orderBySubmittedAt":"DESC"})");
    EXPECT_EQ(transport.sent[1].variables.dump(), R"({"organizationId":"org1"})");
    EXPECT_EQ(transport.sent[2].variables.dump(),
              R"({"organizationId":"org1","searchQuery":"%a_b%","limit":10,"offset":0,"orderBySubmittedAt":"ASC"})");
    EXPECT_EQ(transport.sent[3].variables.dump(), R"({"organizationId":"org1","searchQuery":"%a_b%"})");

    transport.answers["ListAssessmentFormSubmissionsPaginated"] = {
        {"assessmentFormSubmissions", Json::array({{{"id", "s1"}, {"organizationId", "org1"}}})}};
    transport.answers["CountAssessmentFormSubmissions"] = {{"assessmentFormSubmissions", formsCount(42)}};
    const auto page = settled(fetchAssessmentFormSubmissionsPaginatedDataConnect(1, 40, false));
    EXPECT_EQ(page.items.at(0)["id"], "s1");
    EXPECT_EQ(page.totalCount, 42);
    EXPECT_TRUE(page.hasMore);
    transport.answers["CountAssessmentFormSubmissions"] = {{"assessmentFormSubmissions", Json::array()}};
    EXPECT_EQ(settled(fetchAssessmentFormSubmissionsPaginatedDataConnect(1, 40, false)).totalCount, 0);
}

TEST_F(AssessmentFormAccess, APageKeepsEveryValueOfItsRowsAndFailsWithEitherStep)
{
    // Answered late, as a real transport does: the rows travel through every step of the read.
    transport.held = {"ListAssessmentFormSubmissionsPaginated"};
    transport.answers["CountAssessmentFormSubmissions"] = {{"assessmentFormSubmissions", formsCount(3)}};
    auto pending = fetchAssessmentFormSubmissionsPaginatedDataConnect(2, 0, false);
    ASSERT_EQ(transport.pending.size(), 1u);
    transport.pending[0].addResult(Json{{"assessmentFormSubmissions", Json::parse(R"([
        {"id": "s1", "organizationId": "org1", "title": null, "name": "Anna",
         "form": {"items": [{"id": "q1", "required": true, "weight": 1.5, "hint": null}], "version": 2},
         "data": {"answers": {"q1": [1, -2.25, "x", null, {"deep": [[]]}]}, "score": -3, "note": ""},
         "submittedAt": "2024-05-01T08:00:00.007Z", "updatedAt": null},
        {"id": "s2", "organizationId": "org1", "data": [], "createdAt": "1970-01-01T00:00:00Z"}])")}});
    transport.pending[0].finish();
    const auto page = settled(pending);
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].dump(),
              R"({"id":"s1","organizationId":"org1","templateId":null,"title":null,"status":null,"assignedBy":null,)"
              R"("assignedTo":null,"completedBy":null,"submittedBy":null,"name":"Anna","email":null,)"
              R"("form":{"items":[{"id":"q1","required":true,"weight":1.5,"hint":null}],"version":2},)"
              R"("data":{"answers":{"q1":[1,-2.25,"x",null,{"deep":[[]]}]},"score":-3,"note":""},)"
              R"("submittedAt":1714550400007})");
    EXPECT_EQ(page.items[1].dump(),
              R"({"id":"s2","organizationId":"org1","templateId":null,"title":null,"status":null,"assignedBy":null,)"
              R"("assignedTo":null,"completedBy":null,"submittedBy":null,"name":null,"email":null,"data":[],)"
              R"("createdAt":0})");
    EXPECT_EQ(page.totalCount, 3);
    EXPECT_TRUE(page.hasMore);

    // A failure of the count, or of the page itself, fails the page with it, logged once.
    transport.held.clear();
    for (const char *failing : {"CountAssessmentFormSubmissions", "ListAssessmentFormSubmissionsPaginated"}) {
        transport.failures = {{failing, std::make_exception_ptr(OperationError("unavailable", failing))}};
        severes.clear();
        EXPECT_EQ(failureOf<OperationError>(fetchAssessmentFormSubmissionsPaginatedDataConnect(2, 0, false)).code(),
                  "unavailable") << failing;
        ASSERT_EQ(severes.size(), 1u) << failing;
        EXPECT_EQ(severes[0].rfind("Error fetching assessment form submissions", 0), 0u) << failing;
    }
}

TEST_F(AssessmentFormAccess, WithoutAnOrganisationOnlyTheUnscopedRoutinesRun)
{
    services.organization.reset();
    EXPECT_TRUE(settled(fetchAssessmentFormSubmissionsPaginatedDataConnect(20, 0, true)).items.empty());
    EXPECT_EQ(settled(searchAssessmentFormSubmissionsPaginatedDataConnect("x", 20, 0, true)).totalCount, 0);
    EXPECT_TRUE(settled(searchAssessmentFormTemplatesPaginatedDataConnect("x")).items.empty());
    EXPECT_TRUE(settled(fetchAssessmentFormTemplatesDataConnect()).empty());
    EXPECT_FALSE(settled(fetchAssessmentFormTemplateDataConnect("f1")));
    EXPECT_FALSE(settled(fetchAssessmentFormSubmissionDataConnect("s1")));
    settled(upsertAssessmentFormTemplateDataConnect(AssessmentFormTemplate{.id = "f1"}));
    EXPECT_TRUE(transport.sent.empty());

    settled(fetchUserAssessmentFormsDataConnect("u1"));
    settled(deleteAssessmentFormSubmissionDataConnect("s1"));
    settled(upsertAssessmentFormSubmissionDataConnect(Json{{"id", "s1"}, {"organizationId", "org1"}}));
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"ListUserAssessmentFormSubmissions", "DeleteAssessmentFormSubmission",
                                                           "UpsertAssessmentFormSubmission"}));
    EXPECT_TRUE(printed("Deleted assessment form submission: s1"));
}

TEST_F(AssessmentFormAccess, ATemplateIsSavedUnderTheSelectedOrganisationWithEveryKey)
{
    AssessmentFormTemplate formTemplate{.id = "f1", .organizationId = "org2", .createdBy = "u1"};
    settled(upsertAssessmentFormTemplateDataConnect(formTemplate));
    EXPECT_EQ(transport.sent.at(0).variables.dump(),
              R"({"id":"f1","title":null,"organizationId":"org1","createdBy":"u1","form":null})");
    formTemplate.form = std::vector<Json>{{{"id", "q1"}, {"type", "radio"}, {"options", Json::array()}}};
    formTemplate.title = "Intake";
    settled(upsertAssessmentFormTemplateDataConnect(formTemplate));
    EXPECT_EQ(transport.sent.at(1).variables.dump(),
              R"({"id":"f1","title":"Intake","organizationId":"org1","createdBy":"u1","form":[{"id":"q1","type":"radio","options":[]}]})");
    EXPECT_TRUE(printed("Upserted assessment form template: f1"));

    EXPECT_ANY_THROW(settled(upsertAssessmentFormTemplateDataConnect(AssessmentFormTemplate{})));
    EXPECT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(severes.at(0).rfind("Error upserting assessment form template", 0), 0u);
}

TEST_F(AssessmentFormAccess, TemplateRowsAreReadWhateverTheyLackButTheirItemsMustBeObjects)
{
    transport.answers["ListAssessmentFormTemplates"] = {{"assessmentFormTemplates", Json::parse(R"([
        {"id": "f1", "title": "Intake", "createdBy": "coach", "createdAt": "2024-05-01T08:00:00Z",
         "form": [{"id": "q1", "type": "text", "title": "Age?"}]},
        {"id": "f2"}])")}};
    const auto templates = settled(fetchAssessmentFormTemplatesDataConnect());
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0].createdAt, 1714550400000);
    EXPECT_EQ(templates[0].form->at(0)["title"], "Age?");
    EXPECT_EQ(templates[1], AssessmentFormTemplate{.id = "f2"});
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"organizationId":"org1"})");

    transport.answers["ListAssessmentFormTemplates"] = {{"assessmentFormTemplates", Json::parse(R"([{"id": "f1", "form": "q1"}])")}};
    EXPECT_ANY_THROW(settled(fetchAssessmentFormTemplatesDataConnect()));
    transport.answers["GetAssessmentFormTemplate"] = {{"assessmentFormTemplate", Json::parse(R"({"id": "f1", "form": [1]})")}};
    EXPECT_FALSE(settled(fetchAssessmentFormTemplateDataConnect("f1")));
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_EQ(severes[0].rfind("Error fetching assessment form templates", 0), 0u);
    EXPECT_EQ(severes[1].rfind("Error fetching assessment form template f1", 0), 0u);
}

TEST_F(AssessmentFormAccess, ATemplateSearchTakesTheFirstTwentyAndTellsWhetherThereAreMore)
{
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i)
        rows.push_back(templateRow("f" + std::to_string(i)));
    transport.answers["SearchAssessmentFormTemplatesPaginated"] = {{"assessmentFormTemplates", rows}};
    for (const auto &[count, more] : {std::pair{int64_t(20), false}, std::pair{int64_t(21), true}}) {
        transport.answers["CountAssessmentFormTemplatesSearch"] = {{"assessmentFormTemplates", formsCount(count)}};
        const auto page = settled(searchAssessmentFormTemplatesPaginatedDataConnect("Intake"));
        EXPECT_EQ(page.items.size(), 20u);
        EXPECT_EQ(page.hasMore, more) << count;
    }
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"organizationId":"org1","searchQuery":"%Intake%","limit":20,"offset":0})");
    EXPECT_EQ(transport.sent[1].variables.dump(), R"({"organizationId":"org1","searchQuery":"%Intake%"})");
}

TEST_F(AssessmentFormAccess, EveryOperationWaitsThirtySecondsAndThenFailsOrAnswersItsEmptyValue)
{
    transport.held = {"GetAssessmentFormSubmission", "ListUserAssessmentFormSubmissions", "DeleteAssessmentFormSubmission",
                      "CountAssessmentFormTemplatesSearch"};
    auto submission = fetchAssessmentFormSubmissionDataConnect("s1");
    clock->advance(30'000);
    EXPECT_FALSE(settled(submission));
    auto mine = fetchUserAssessmentFormsDataConnect("u2");
    clock->advance(29'999);
    EXPECT_FALSE(mine.isFinished());
    clock->advance(1);
    EXPECT_TRUE(settled(mine).empty());
    auto removal = deleteAssessmentFormSubmissionDataConnect("s1");
    clock->advance(30'000);
    EXPECT_STREQ(failureOf<std::runtime_error>(removal).what(), kAssessmentFormTimeout);
    auto search = searchAssessmentFormTemplatesPaginatedDataConnect("x");
    clock->advance(30'000);
    EXPECT_STREQ(failureOf<std::runtime_error>(search).what(), kAssessmentFormTimeout);
    ASSERT_EQ(severes.size(), 4u);
    EXPECT_EQ(severes[1].rfind("Error fetching user assessment forms for u2", 0), 0u);
    EXPECT_EQ(severes[2].rfind("Error deleting assessment form submission", 0), 0u);
    EXPECT_EQ(severes[3].rfind("Error searching assessment form templates", 0), 0u);
}

} // namespace
} // namespace movara::dataconnect
