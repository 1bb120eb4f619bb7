#include "models/assessment-form-template.model.h"
#include "models/client-activity.model.h"
#include "models/coaching-lead.model.h"
#include "models/lead.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(Lead, ReadsAndWritesItsEventsAndFollowUp)
{
    expectRoundTrip<Lead>(R"({"id":"u1","email":"a@b.c","lifecycleEvents":[
        {"type":"program_created","date":1700000000000,"properties":{"answers":{"goal":1}}},
        {"type":"workout_finished","date":1700000000001,"properties":{"workoutId":"w","workoutName":"Legs",
         "programId":"p"}}],
        "latestUpdateDate":1700000000001,"latestUpdateEvent":"workout_finished","latestUpdateSeen":false,
        "completedFirst3Workouts":true,"sentHappinessInquiryEmail":false,"contactedAtEvent":"program_created",
        "contactedDate":3,"terminatedStatus":"converted","terminatedDate":4})");
    expectRoundTrip<Lead>("{}");

    const Lead lead = Lead::fromJson(Json::parse(R"({"lifecycleEvents":[{"type":"program_saved","date":1.5}]})"));
    EXPECT_EQ(lead.lifecycleEvents->at(0).date, 1);
    EXPECT_EQ(lead.toJson().dump(), R"({"lifecycleEvents":[{"type":"program_saved","date":1}]})");

    const char *malformed[] = {
        R"({"lifecycleEvents":[{"date":1}]})",
        R"({"lifecycleEvents":[{"type":"program_saved"}]})",
        R"({"lifecycleEvents":[{"type":"program_saved","date":1,"properties":"x"}]})",
        R"({"lifecycleEvents":{"type":"program_saved","date":1}})",
        R"({"latestUpdateSeen":"no"})",
        R"({"contactedDate":"2024-01-01"})",
    };
    for (const char *text : malformed)
        expectReadFails<Lead>(text);
}

TEST(CoachingLead, WritesItsKeysWithoutTheRowId)
{
    CoachingLead lead;
    lead.id = "row-1";
    lead.email = "v@x.org";
    lead.message = "Hello";
    lead.type = "contact";
    lead.createdAt = 10;
    EXPECT_EQ(lead.toJson().dump(), R"({"email":"v@x.org","message":"Hello","type":"contact","createdAt":10})");
    lead.assessmentId = "f";
    lead.assessmentSubmissionId = "s";
    lead.updatedAt = 11;
    EXPECT_EQ(lead.toJson().dump(), R"({"email":"v@x.org","message":"Hello","type":"contact","assessmentId":"f",)"
                                    R"("assessmentSubmissionId":"s","createdAt":10,"updatedAt":11})");
}

TEST(ClientActivity, TextNamesTheClientAndWhatHappened)
{
    struct Case {
        const char *type;
        const char *metadata;
        const char *title;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"first_signup", R"({"username":"Ana"})", nullptr, "Ana signed up"},
        {"first_signup", nullptr, nullptr, "User signed up"},
        {"workout_completed", R"({"username":"Ana","workoutName":"Legs","routineName":"Leg day"})", nullptr,
         "Ana completed Legs"},
        {"workout_completed", R"({"routineName":"Leg day"})", nullptr, "User completed Leg day"},
        {"workout_completed", R"({"workoutName":null,"routineName":null})", nullptr, "User completed a workout"},
        {"workout_completed", nullptr, nullptr, "User completed a workout"},
        {"program_started", R"({"username":"Ben","programName":"Calisthenics"})", nullptr, "Ben started Calisthenics"},
        {"program_started", R"({"username":"Ben"})", nullptr, "Ben started a program"},
        {"program_completed", R"({"programName":"Mobility"})", nullptr, "User completed Mobility"},
        {"program_completed", "{}", nullptr, "User completed a program"},
        {"phase_completed", R"({"username":"Cy","phaseName":"Base"})", nullptr, "Cy completed Base"},
        {"phase_completed", R"({"username":"Cy"})", nullptr, "Cy completed a phase"},
        {"new_lead", R"({"username":"Ana","email":"v@x.org"})", nullptr, "New lead from v@x.org"},
        {"new_lead", R"({"username":"Ana"})", nullptr, "New lead received"},
        {"coach_note", R"({"username":"Ana"})", "A note", "A note"},
        {nullptr, nullptr, "Untyped", "Untyped"},
        {"coach_note", nullptr, nullptr, std::nullopt},
        // Values of other kinds are shown in their text form.
        {"first_signup", R"({"username":42})", nullptr, "42 signed up"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "no type") + " " + (c.metadata ? c.metadata : "no metadata"));
        ClientActivity activity;
        if (c.type)
            activity.activityType = c.type;
        if (c.metadata)
            activity.metadata = Json::parse(c.metadata);
        if (c.title)
            activity.title = c.title;
        EXPECT_EQ(activity.text(), c.text);
    }
}

TEST(ClientActivity, WritesMetadataAsTextAndSkeletonsAsPlaceholders)
{
    test::FakeModelServices services;
    ClientActivity activity;
    activity.id = "a1";
    activity.activityType = "new_lead";
    activity.metadata = Json{{"a", 1}};
    activity.createdAt = 5;
    activity.isSkeleton = true;
    const Json written = activity.toJson();
    EXPECT_EQ(written.dump(), R"({"id":"a1","activityType":"new_lead","metadata":"{\"a\":1}","createdAt":5})");
    EXPECT_TRUE(written["metadata"].is_string());

    const ClientActivity skeleton = ClientActivity::skeleton();
    EXPECT_EQ(skeleton.id, "skeleton");
    EXPECT_EQ(skeleton.activityType, "workout_completed");
    EXPECT_EQ(skeleton.title, "Loading activity...");
    EXPECT_EQ(skeleton.description, "Description placeholder");
    EXPECT_EQ(skeleton.userId, "user123");
    EXPECT_EQ(skeleton.createdAt, services.now);
    EXPECT_TRUE(skeleton.isSkeleton);
    EXPECT_EQ(skeleton.text(), "User completed a workout");
}

TEST(AssessmentFormTemplate, ReadsWritesAndStartsBlank)
{
    expectRoundTrip<AssessmentFormTemplate>(R"({"id":"f1","title":"Intake","organizationId":"o1","createdBy":"u1",
        "createdAt":1,"updatedAt":2,"form":[{"type":"text","question":"Goals?"},{"type":"scale","min":1,"max":5}]})");
    expectRoundTrip<AssessmentFormTemplate>("{}");
    EXPECT_EQ(AssessmentFormTemplate::fromJson(Json::parse(R"({"createdAt":9.9})")).createdAt, 9);
    expectReadFails<AssessmentFormTemplate>(R"({"form":[{"type":"text"},"question"]})");
    expectReadFails<AssessmentFormTemplate>(R"({"form":{"type":"text"}})");
    expectReadFails<AssessmentFormTemplate>(R"({"title":1})");

    test::FakeModelServices services;
    services.user = "coach-1";
    const Json blank = AssessmentFormTemplate::empty().toJson();
    const std::string id = blank["id"].get<std::string>();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(blank.dump(), R"({"id":")" + id
                  + R"(","createdBy":"coach-1","createdAt":1704067200000,"updatedAt":1704067200000,"form":[]})");

    services.organization = "org-1";
    EXPECT_EQ(AssessmentFormTemplate::empty().organizationId, "org-1");
    EXPECT_NE(AssessmentFormTemplate::empty().id, AssessmentFormTemplate::empty().id);
}
