#include "client-tables.h"
#include "generated/dataconnect/assign_user_to_tutor.h"
#include "generated/dataconnect/count_assessment_form_templates_search.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_tutor_assignments.h"
#include "generated/dataconnect/get_assessment_form_submission.h"
#include "generated/dataconnect/get_assessment_form_template.h"
#include "generated/dataconnect/get_prescription.h"
#include "generated/dataconnect/get_tutor.h"
#include "generated/dataconnect/list_prescriptions_paginated.h"
#include "generated/dataconnect/list_tutors_paginated.h"
#include "generated/dataconnect/list_user_assessment_form_submissions.h"
#include "generated/dataconnect/search_assessment_form_submissions_paginated.h"
#include "generated/dataconnect/search_assessment_form_templates_paginated.h"
#include "generated/dataconnect/search_tutors.h"
#include "generated/dataconnect/search_tutors_paginated.h"
#include "generated/dataconnect/unassign_user_from_tutor.h"
#include "generated/dataconnect/upsert_assessment_form_submission.h"
#include "generated/dataconnect/upsert_assessment_form_template.h"
#include "generated/dataconnect/upsert_prescription.h"
#include "generated/dataconnect/upsert_tutor.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using namespace test_support;

class LecturesAndFormsClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(LecturesAndFormsClient, UpsertsWithOnlyTheirRequiredVariablesSendThoseKeysInWireOrder)
{
    expectVariables({
        {"lecture", [&] { return connector.upsertTutor("t1", "", "Mobility", "u1").ref().variables().toJson(); },
         R"({"id":"t1","body":"","embeddingText":"Mobility","createdBy":"u1"})"},
        {"assignment", [&] { return connector.assignUserToTutor("t1", "u2", "org1").ref().variables().toJson(); },
         R"({"tutorId":"t1","userId":"u2","organizationId":"org1"})"},
        {"prescription", [&] { return connector.upsertPrescription("p1", "org1").ref().variables().toJson(); },
         R"({"id":"p1","organizationId":"org1"})"},
        {"template", [&] { return connector.upsertAssessmentFormTemplate("f1").ref().variables().toJson(); }, R"({"id":"f1"})"},
        {"submission", [&] { return connector.upsertAssessmentFormSubmission("s1", "org1").ref().variables().toJson(); },
         R"({"id":"s1","organizationId":"org1"})"},
        {"template title set to null",
         [&] { return connector.upsertAssessmentFormTemplate("f1").title(std::nullopt).ref().variables().toJson(); },
         R"({"id":"f1","title":null})"},
        {"lecture with its optional variables set in another order",
         [&] {
             return connector.upsertTutor("t1", "Body", "T. Body", "u1")
                 .availability("private")
                 .organizationId(std::nullopt)
                 .title("T")
                 .attachment(Json{{"fileUrl", "https://x/a.pdf"}})
                 .ref()
                 .variables()
                 .toJson();
         },
         R"({"id":"t1","title":"T","body":"Body","embeddingText":"T. Body","attachment":{"fileUrl":"https://x/a.pdf"},)"
         R"("organizationId":null,"createdBy":"u1","availability":"private"})"},
        {"template search always asks for the first 20",
         [&] { return connector.searchAssessmentFormTemplatesPaginated("org1", "%intake%").ref().variables().toJson(); },
         R"({"organizationId":"org1","searchQuery":"%intake%","limit":20,"offset":0})"},
        {"lecture page with the organisation left out",
         [&] {
             return connector.listTutorsPaginated("u1", 20, 40).orderByTitle(OrderDirection::DESC).ref().variables().toJson();
         },
         R"({"userId":"u1","limit":20,"offset":40,"orderByTitle":"DESC"})"},
        {"lecture read for nobody's organisation",
         [&] { return connector.getTutor("t1", "u1").organizationId(std::nullopt).ref().variables().toJson(); },
         R"({"id":"t1","userId":"u1","organizationId":null})"},
        {"submission search without its order", 
         [&] {
             return connector.searchAssessmentFormSubmissionsPaginated("org1", "%anna%", 10, 0).ref().variables().toJson();
         },
         R"({"organizationId":"org1","searchQuery":"%anna%","limit":10,"offset":0})"},
    });
}

TEST_F(LecturesAndFormsClient, APrescriptionWithEveryFieldWritesItsKeysInTableOrder)
{
    auto builder = connector.upsertPrescription("p1", "org1");
    builder.enableProgressiveOverload(true).createdBy("u1").setSpecifics(Json::array()).labels(Json::array({{{"name", "Heavy"}}})).emomDuration(60)
        .isEmom(false).coachInstruction("Slow").isWarmup(true).setCount(3).exerciseingDuration(40).rest(90).goal(8)
        .goalIncrementPrevious(1).useRepGoal(true).useSecondsGoal(false).numberOfSetsForRegress(1)
        .numberOfSetsForProgress(2).intensityMetric("RIR").intensity("2").maxIntensity(3).minIntensity(1)
        .repRangeMetric("Reps").repRange("8-12").maxRepRange(12).minRepRange(8).name("Hypertrophy");
    const Json variables = builder.ref().variables().toJson();
    EXPECT_EQ(keysOf(variables),
              (std::vector<std::string>{"id", "name", "minRepRange", "maxRepRange", "repRange", "repRangeMetric", "minIntensity",
                                        "maxIntensity", "intensity", "intensityMetric", "numberOfSetsForProgress",
                                        "numberOfSetsForRegress", "useSecondsGoal", "useRepGoal", "goalIncrementPrevious", "goal",
                                        "rest", "exerciseingDuration", "setCount", "isWarmup", "coachInstruction", "isEmom",
                                        "emomDuration", "labels", "setSpecifics", "organizationId", "createdBy",
                                        "enableProgressiveOverload"}));
    EXPECT_EQ(variables["exerciseingDuration"], 40);
    EXPECT_EQ(variables["setSpecifics"], Json::array());
}

TEST_F(LecturesAndFormsClient, RowsReadWhatTheirRecordRequiresAndWriteBackWhatIsPresent)
{
    const char *tutorBase = R"("id": "t1", "createdBy": "u1", "title": "Mobility")";
    const auto tutors = [&](const char *rest) { return std::string(R"({"tutors": [{)") + tutorBase + rest + "}]}"; };
    const std::string withAssignments = tutors(R"(, "tutorAssignments_on_tutor": [{"userId": "u2"}])");
    const std::string withoutAssignments = tutors("");
    expectRoundTrips({
        {"lecture without organisation", roundTripOf<GetTutorData>(), withAssignments.c_str(),
         R"({"tutors":[{"id":"t1","title":"Mobility","createdBy":"u1","tutorAssignments_on_tutor":[{"userId":"u2"}]}]})"},
        {"title search rows have no assignment list", roundTripOf<SearchTutorsData>(), withoutAssignments.c_str(),
         R"({"tutors":[{"id":"t1","title":"Mobility","createdBy":"u1"}]})"},
        {"two rows for one id are two lectures", roundTripOf<GetTutorData>(),
         R"({"tutors": [{"id": "t1", "createdBy": "a", "tutorAssignments_on_tutor": []},
                        {"id": "t1", "createdBy": "b", "tutorAssignments_on_tutor": []}]})",
         R"({"tutors":[{"id":"t1","createdBy":"a","tutorAssignments_on_tutor":[]},{"id":"t1","createdBy":"b","tutorAssignments_on_tutor":[]}]})"},
        {"no lecture", roundTripOf<GetTutorData>(), R"({"tutors": []})", R"({"tutors":[]})"},
        {"nothing unassigned is no failure", roundTripOf<UnassignUserFromTutorData>(), R"({"tutorAssignment_deleteMany": 0})",
         R"({"tutorAssignment_deleteMany":0})"},
        {"nothing deleted is no failure", roundTripOf<DeleteTutorAssignmentsData>(), R"({"tutorAssignment_deleteMany": 0})",
         R"({"tutorAssignment_deleteMany":0})"},
        {"empty labels and overrides stay arrays", roundTripOf<GetPrescriptionData>(),
         R"({"prescription": {"id": "p1", "organizationId": "org1", "labels": [], "setSpecifics": [], "exerciseingDuration": 30,
             "exerciseDuration": 99}})",
         R"({"prescription":{"id":"p1","exerciseingDuration":30,"labels":[],"setSpecifics":[],"organizationId":"org1"}})"},
        {"no such prescription", roundTripOf<GetPrescriptionData>(), R"({"prescription": null})", "{}"},
        {"template without its optional fields", roundTripOf<GetAssessmentFormTemplateData>(),
         R"({"assessmentFormTemplate": {"id": "f1", "title": null}})", R"({"assessmentFormTemplate":{"id":"f1"}})"},
        {"no such submission", roundTripOf<GetAssessmentFormSubmissionData>(), R"({})", "{}"},
        {"a user's rows have no name and no e-mail", roundTripOf<ListUserAssessmentFormSubmissionsData>(),
         R"({"assessmentFormSubmissions": [{"id": "s1", "organizationId": "org1", "name": "Anna", "email": "a@example.org",
             "status": "user_completed", "submittedAt": "2024-05-01T10:00:00+02:00"}]})",
         R"({"assessmentFormSubmissions":[{"id":"s1","organizationId":"org1","status":"user_completed",)"
         R"("submittedAt":"2024-05-01T08:00:00.000Z"}]})"},
        {"empty count list", roundTripOf<CountAssessmentFormTemplatesSearchData>(), R"({"assessmentFormTemplates": []})",
         R"({"assessmentFormTemplates":[]})"},
    });
    expectDecodingFailures({
        {decoderOf<GetTutorData>(), withoutAssignments.c_str(), "tutors.tutorAssignments_on_tutor"},
        {decoderOf<ListTutorsPaginatedData>(), withoutAssignments.c_str(), "tutors.tutorAssignments_on_tutor"},
        {decoderOf<SearchTutorsPaginatedData>(), withoutAssignments.c_str(), "tutors.tutorAssignments_on_tutor"},
        {decoderOf<GetTutorData>(), R"({"tutors": [{"id": "t1", "createdBy": "u1", "tutorAssignments_on_tutor": [{}]}]})",
         "tutors.tutorAssignments_on_tutor.userId"},
        {decoderOf<GetPrescriptionData>(), R"({"prescription": {"id": "p1"}})", "prescription.organizationId"},
        {decoderOf<ListPrescriptionsPaginatedData>(), R"({"prescriptions": [{"id": "p1", "organizationId": null}]})",
         "prescriptions.organizationId"},
        {decoderOf<GetAssessmentFormTemplateData>(), R"({"assessmentFormTemplate": {"title": "Intake"}})", "assessmentFormTemplate.id"},
        {decoderOf<SearchAssessmentFormSubmissionsPaginatedData>(), R"({"assessmentFormSubmissions": [{"id": "s1"}]})",
         "assessmentFormSubmissions.organizationId"},
        {decoderOf<AssignUserToTutorData>(), R"({"tutorAssignment_insert": null})", "tutorAssignment_insert"},
        {decoderOf<UnassignUserFromTutorData>(), R"({})", "tutorAssignment_deleteMany"},
        {decoderOf<UpsertTutorData>(), R"({"tutor_upsert": {}})", "tutor_upsert.id"},
    });
}

TEST_F(LecturesAndFormsClient, AnyKindOfJsonValueInAnAnyFieldComesBackUnchanged)
{
    for (const char *value : {R"([{"id": "q1", "type": "text"}])", R"({"nested": {"a": [1, 2.5, null]}})", R"("text")", "42",
                              "-1.5", "true", "false", "[]", "{}"}) {
        const Json parsed = Json::parse(value);
        const Json submission = Json::parse(std::string(R"({"id": "s1", "organizationId": "org1", "form": )") + value
                                            + R"(, "data": )" + value + "}");
        const auto row = GetAssessmentFormSubmissionAssessmentFormSubmission::fromJson(submission);
        EXPECT_EQ(row.form, parsed) << value;
        EXPECT_EQ(row.data, parsed) << value;
        EXPECT_EQ(row.toJson(), submission) << value;

        const auto formTemplate = GetAssessmentFormTemplateAssessmentFormTemplate::fromJson(Json{{"id", "f1"}, {"form", parsed}});
        EXPECT_EQ(formTemplate.form, parsed) << value;

        const Json lecture{{"id", "t1"}, {"attachment", parsed}, {"createdBy", "u1"}};
        EXPECT_EQ(SearchTutorsTutors::fromJson(lecture).toJson(), lecture) << value;
        EXPECT_EQ(connector.upsertAssessmentFormSubmission("s1", "org1").data(parsed).ref().variables().toJson().at("data"), parsed)
            << value;
    }
    EXPECT_FALSE(GetAssessmentFormTemplateAssessmentFormTemplate::fromJson(Json{{"id", "f1"}, {"form", nullptr}}).form);
}

} // namespace
} // namespace movara::dataconnect
