#include "client-tables.h"
#include "generated/dataconnect/count_org_schedules_search.h"
#include "generated/dataconnect/count_schedules_without_embedding.h"
#include "generated/dataconnect/count_template_schedules.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_schedule.h"
#include "generated/dataconnect/get_schedule_with_phases.h"
#include "generated/dataconnect/list_org_schedules_paginated.h"
#include "generated/dataconnect/list_schedules_by_template.h"
#include "generated/dataconnect/list_schedules_without_embedding.h"
#include "generated/dataconnect/list_template_schedules_paginated.h"
#include "generated/dataconnect/search_org_schedules_paginated.h"
#include "generated/dataconnect/upsert_schedule.h"
#include "generated/dataconnect/upsert_schedule_with_embedding_user.h"

#include <gtest/gtest.h>

#include <functional>

namespace movara::dataconnect {
namespace {

using namespace test_support;

class ScheduleClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

/// Calls every one of the 48 setters, last to first, the way the access layer fills a schedule.
template <typename Builder>
Builder &setEverything(Builder &b)
{
    b.programmingGuidelines("g").extras(Json{{"k", 1}}).scheduleSplitStartingDayIndex(2).scheduleSplitStartingDayOptions(Json::array())
        .goalJourneys(Json::array()).scheduleExplanationItems(Json()).availablePhases(Json::array()).tags(Json::array())
        .programImprovementHints(Json::array()).warmupConfigs(Json::object()).fulfilledExerciseEvolutionsLiteralIds(Json::array())
        .appliedExerciseEvolutionIds(Json::array({"a"})).ignoredExerciseEvolutionIds(Json::array())
        .appliedExerciseTransformationIds(Json::array()).ignoredTransformationIds(Json::array())
        .exerciseEvolutionProgresses(Json::object()).evolutionCategories(Json::array()).currentExercises(Json::array())
        .evolutions(Json::array()).programConfig(Json::object()).questionnaire(Json{{"goal", "strength"}})
        .templatePhases(Json::array()).phases(Json::array()).startedAt(Timestamp{1709288430, 500000000}).locale("de")
        .exerciseStatusGroupId("esg").isProvisional(false).isAiGenerated(false).isAdjustable(true).isSkeleton(false)
        .userCreated(true).handleMissedWorkouts(1).repeating(false).lastPhaseIndex(3).repeatAtPhase(0).scheduleRounds(2)
        .currentDayInCurrentPhase(4).currentPhaseIndex(1).scheduleType("weekly").scheme("sequential").templateId("t1")
        .isTemplate(false).isPaused(false).isStarted(true).programVersion(1.5).programId("p1").organizationId(std::nullopt)
        .uid("u2");
    return b;
}

TEST_F(ScheduleClient, UpsertsWriteTheirKeysInWireOrder)
{
    const std::vector<std::string> every{
        "id", "title", "uid", "organizationId", "programId", "programVersion", "creatorUid", "isStarted", "isPaused",
        "isTemplate", "templateId", "scheme", "scheduleType", "currentPhaseIndex", "currentDayInCurrentPhase",
        "scheduleRounds", "repeatAtPhase", "lastPhaseIndex", "repeating", "handleMissedWorkouts", "userCreated",
        "isSkeleton", "isAdjustable", "isAiGenerated", "isProvisional", "exerciseStatusGroupId", "locale", "startedAt",
        "phases", "templatePhases", "questionnaire", "programConfig", "evolutions", "currentExercises",
        "evolutionCategories", "exerciseEvolutionProgresses", "ignoredTransformationIds",
        "appliedExerciseTransformationIds", "ignoredExerciseEvolutionIds", "appliedExerciseEvolutionIds",
        "fulfilledExerciseEvolutionsLiteralIds", "warmupConfigs", "programImprovementHints", "tags", "availablePhases",
        "scheduleExplanationItems", "goalJourneys", "scheduleSplitStartingDayOptions", "scheduleSplitStartingDayIndex",
        "extras", "programmingGuidelines"};
    ASSERT_EQ(every.size(), 51u);

    auto plain = connector.upsertSchedule("s1", "Strength", "");
    EXPECT_EQ(plain.ref().variables().toJson().dump(), R"({"id":"s1","title":"Strength","creatorUid":""})");
    auto withEmbedding = connector.upsertScheduleWithEmbeddingUser("s1", "Strength", "u1", "Strength. Phases: A");
    EXPECT_EQ(withEmbedding.ref().variables().toJson().dump(),
              R"({"id":"s1","title":"Strength","creatorUid":"u1","embeddingText":"Strength. Phases: A"})");

    const Json full = setEverything(plain).ref().variables().toJson();
    EXPECT_EQ(keysOf(full), every);
    EXPECT_TRUE(full["organizationId"].is_null());
    EXPECT_TRUE(full["scheduleExplanationItems"].is_null());
    EXPECT_EQ(full["programVersion"], 1.5);
    EXPECT_EQ(full["startedAt"], "2024-03-01T10:20:30.500000000Z");
    EXPECT_EQ(full["questionnaire"], (Json{{"goal", "strength"}}));
    std::vector<std::string> everyAndEmbedding = every;
    everyAndEmbedding.push_back("embeddingText");
    EXPECT_EQ(keysOf(setEverything(withEmbedding).ref().variables().toJson()), everyAndEmbedding);
}

TEST_F(ScheduleClient, ReadsAndListsKeepTheirWireOrder)
{
    expectVariables({
        {"by id alone", [&] { return connector.getScheduleWithPhases("s1").ref().variables().toJson(); }, R"({"id":"s1"})"},
        {"by id without organisation",
         [&] { return connector.getScheduleWithPhases("s1").organizationId(std::nullopt).ref().variables().toJson(); },
         R"({"id":"s1","organizationId":null})"},
        {"delete without a known creator", [&] { return connector.deleteSchedule("s1", "").ref().variables().toJson(); },
         R"({"id":"s1","creatorUid":""})"},
        {"without embedding, no order",
         [&] { return connector.listSchedulesWithoutEmbedding("o1", 20, 0).ref().variables().toJson(); },
         R"({"organizationId":"o1","limit":20,"offset":0})"},
        {"without embedding, both orders",
         [&] {
             auto b = connector.listSchedulesWithoutEmbedding("o1", 20, 40);
             b.orderByCreatedAt(OrderDirection::DESC).orderByTitle(OrderDirection::ASC);
             return b.ref().variables().toJson();
         },
         R"({"organizationId":"o1","limit":20,"offset":40,"orderByTitle":"ASC","orderByCreatedAt":"DESC"})"},
        {"by template alone", [&] { return connector.listSchedulesByTemplate("t1").ref().variables().toJson(); },
         R"({"templateId":"t1"})"},
        {"by template in an organisation",
         [&] { return connector.listSchedulesByTemplate("t1").organizationId("o1").ref().variables().toJson(); },
         R"({"organizationId":"o1","templateId":"t1"})"},
        {"organisation page",
         [&] {
             return connector.listOrgSchedulesPaginated("o1", 10, 0).orderByCreatedAt(OrderDirection::ASC).ref().variables().toJson();
         },
         R"({"organizationId":"o1","limit":10,"offset":0,"orderByCreatedAt":"ASC"})"},
        {"organisation search with an empty text",
         [&] { return connector.searchOrgSchedulesPaginated("o1", "", 10, 0).ref().variables().toJson(); },
         R"({"organizationId":"o1","searchQuery":"","limit":10,"offset":0})"},
        {"organisation search count keeps the wildcards",
         [&] { return connector.countOrgSchedulesSearch("o1", "%50%%").ref().variables().toJson(); },
         R"({"organizationId":"o1","searchQuery":"%50%%"})"},
        {"template page without setter",
         [&] { return connector.listTemplateSchedulesPaginated(20, 0).ref().variables().toJson(); }, R"({"limit":20,"offset":0})"},
        {"template page with both setters",
         [&] {
             auto b = connector.listTemplateSchedulesPaginated(20, 0);
             b.orderByCreatedAt(OrderDirection::DESC).organizationId("o1");
             return b.ref().variables().toJson();
         },
         R"({"organizationId":"o1","limit":20,"offset":0,"orderByCreatedAt":"DESC"})"},
        {"template count", [&] { return connector.countTemplateSchedules("o1").ref().variables().toJson(); },
         R"({"organizationId":"o1"})"},
    });
}

TEST_F(ScheduleClient, RowsWriteBackWhatIsPresentInTheirOrder)
{
    expectRoundTrips({
        {"schedule with every nullable member null", roundTripOf<GetScheduleWithPhasesData>(),
         R"({"schedules": [{"updatedAt": null, "phases": null, "extras": null, "organizationId": "o1", "title": "T",
             "id": "s1", "programVersion": null, "questionnaire": null}]})",
         R"({"schedules":[{"id":"s1","title":"T","organizationId":"o1"}]})"},
        {"schedule with the columns the upserts write", roundTripOf<GetScheduleWithPhasesData>(),
         R"({"schedules": [{"id": "s1", "title": "T", "organizationId": "o1", "programVersion": 2, "startedAt": "2024-03-01T10:20:30.5+01:00",
             "phases": [{"title": "A"}], "questionnaire": {"goal": "x"}, "currentPhaseIndex": 1, "goalJourneys": []}]})",
         R"({"schedules":[{"id":"s1","title":"T","programVersion":2.0,"organizationId":"o1","startedAt":"2024-03-01T09:20:30.500000000Z",)"
         R"("phases":[{"title":"A"}],"currentPhaseIndex":1,"questionnaire":{"goal":"x"},"goalJourneys":[]}]})"},
        {"an answer without the added columns still decodes", roundTripOf<ListSchedulesByTemplateData>(),
         R"({"schedules": [{"id": "s2", "title": "T", "organizationId": "o1", "tags": [], "locale": "de"}]})",
         R"({"schedules":[{"id":"s2","title":"T","organizationId":"o1","locale":"de","tags":[]}]})"},
        {"no schedule deleted", roundTripOf<DeleteScheduleData>(), R"({"schedule_delete": null})", "{}"},
        {"schedule deleted", roundTripOf<DeleteScheduleData>(), R"({"schedule_delete": {"id": "s1"}})", R"({"schedule_delete":{"id":"s1"}})"},
        {"upsert key", roundTripOf<UpsertScheduleWithEmbeddingUserData>(), R"({"schedule_upsert": {"id": "s1"}})",
         R"({"schedule_upsert":{"id":"s1"}})"},
        {"brief row", roundTripOf<ListSchedulesWithoutEmbeddingData>(),
         R"({"schedules": [{"id": "s1", "title": "T", "organizationId": "o1", "isAiGenerated": null, "userCreated": true,
             "programVersion": 3}]})",
         R"({"schedules":[{"id":"s1","title":"T","organizationId":"o1","userCreated":true}]})"},
        {"organisation row", roundTripOf<SearchOrgSchedulesPaginatedData>(),
         R"({"schedules": [{"id": "s1", "title": "T", "organizationId": "o1", "startedAt": "2024-03-01T09:20:30Z", "scheduleRounds": 2}]})",
         R"({"schedules":[{"id":"s1","title":"T","organizationId":"o1","scheduleRounds":2,"startedAt":"2024-03-01T09:20:30.000Z"}]})"},
        {"empty count list", roundTripOf<CountTemplateSchedulesData>(), R"({"schedules": []})", R"({"schedules":[]})"},
    });
}

TEST_F(ScheduleClient, AMissingRequiredMemberFailsTheAnswer)
{
    const auto byId = decoderOf<GetScheduleWithPhasesData>();
    const auto org = decoderOf<ListOrgSchedulesPaginatedData>();
    const auto upsert = decoderOf<UpsertScheduleData>();
    const auto remove = decoderOf<DeleteScheduleData>();
    const auto count = decoderOf<CountSchedulesWithoutEmbeddingData>();
    expectDecodingFailures({
        {byId, R"({})", "schedules"},
        {byId, R"({"schedules": [{"id": "s1", "title": "T"}]})", "schedules.organizationId"},
        {byId, R"({"schedules": [{"id": "s1", "title": "T", "organizationId": null}]})", "schedules.organizationId"},
        {byId, R"({"schedules": [{"id": "s1", "title": "T", "organizationId": "o", "programVersion": "fast"}]})",
         "schedules.programVersion"},
        {org, R"({"schedules": [{"id": "s1", "organizationId": "o"}]})", "schedules.title"},
        {org, R"({"schedules": [{"id": "s1", "title": "T", "organizationId": "o", "startedAt": "2024-03-01"}]})",
         "schedules.startedAt"},
        {upsert, R"({"schedule_upsert": null})", "schedule_upsert"},
        {remove, R"({"schedule_delete": {}})", "schedule_delete.id"},
        {count, R"({"schedules": [{"_count": null}]})", "schedules._count"},
    });
}

} // namespace
} // namespace movara::dataconnect
