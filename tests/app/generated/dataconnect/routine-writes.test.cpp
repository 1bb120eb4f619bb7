#include "client-tables.h"
#include "generated/dataconnect/assign_user_to_routine.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_routine.h"
#include "generated/dataconnect/delete_routine_exercise.h"
#include "generated/dataconnect/get_routine_assignments.h"
#include "generated/dataconnect/get_routine_exercises.h"
#include "generated/dataconnect/unassign_user_from_routine.h"
#include "generated/dataconnect/unlist_routine.h"
#include "generated/dataconnect/upsert_routine_exercise.h"
#include "generated/dataconnect/upsert_routine_with_embedding.h"

#include <gtest/gtest.h>

#include <functional>

namespace movara::dataconnect {
namespace {

using namespace test_support;

class RoutineWriteClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(RoutineWriteClient, AnUpsertWithEverySetterWritesThe33KeysInWireOrder)
{
    auto builder = connector.upsertRoutineWithEmbedding("r1", "Upper", "upper body", "u1");
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"id":"r1","name":"Upper","embeddingText":"upper body","creatorUid":"u1"})");
    // Called last to first: the wire order is the declared one.
    builder.extraData(Json{{"k", 1}}).programId("p").userEdited(true).organizationId("o1").minFeatureVersion(7)
        .exerciseStatusGroupId("g").exercises(Json::array()).attachment(Json::object()).mediaUrl("m").thumbnailUrl("t")
        .isProvisional(false).isAiGenerated(false).isStandaloneWorkoutGenerator(true).isGeneratedRoutine(false)
        .isAdjustable(true).unlisted(false).calculatedDuration(600).exerciseCount(4).routineOrigin("COACH").rounds(3)
        .workoutType("STRENGTH").availability("public").subtitleLocalized(std::nullopt).descriptionMarkdownLocalized(Json())
        .descriptionLocalized(Json{{"de", "d"}}).nameLocalized(Json{{"de", "n"}}).subtitle("s").descriptionMarkdown("md")
        .description("d");
    const Json variables = builder.ref().variables().toJson();
    EXPECT_EQ(keysOf(variables),
              (std::vector<std::string>{"id", "name", "embeddingText", "description", "descriptionMarkdown", "subtitle",
                                        "nameLocalized", "descriptionLocalized", "descriptionMarkdownLocalized",
                                        "subtitleLocalized", "availability", "workoutType", "rounds", "routineOrigin",
                                        "exerciseCount", "calculatedDuration", "unlisted", "isAdjustable",
                                        "isGeneratedRoutine", "isStandaloneWorkoutGenerator", "isAiGenerated",
                                        "isProvisional", "thumbnailUrl", "mediaUrl", "attachment", "exercises",
                                        "exerciseStatusGroupId", "minFeatureVersion", "organizationId", "creatorUid",
                                        "userEdited", "programId", "extraData"}));
    EXPECT_TRUE(variables["subtitleLocalized"].is_null());
    EXPECT_EQ(variables["exercises"], Json::array());
}

TEST_F(RoutineWriteClient, VariablesOfTheOtherWritesKeepTheirWireOrder)
{
    expectVariables({
        {"assignment without assignedBy",
         [&] { return connector.assignUserToRoutine("r1", "u2", "o1").ref().variables().toJson(); },
         R"({"routineId":"r1","userId":"u2","organizationId":"o1"})"},
        {"assignment by a user",
         [&] { return connector.assignUserToRoutine("r1", "u2", "o1").assignedBy("u1").ref().variables().toJson(); },
         R"({"routineId":"r1","userId":"u2","organizationId":"o1","assignedBy":"u1"})"},
        {"assignment by nobody",
         [&] { return connector.assignUserToRoutine("r1", "u2", "o1").assignedBy(std::nullopt).ref().variables().toJson(); },
         R"({"routineId":"r1","userId":"u2","organizationId":"o1","assignedBy":null})"},
        {"unassignment", [&] { return connector.unassignUserFromRoutine("r1", "u2").ref().variables().toJson(); },
         R"({"routineId":"r1","userId":"u2"})"},
        {"assignments of a routine", [&] { return connector.getRoutineAssignments("r1").ref().variables().toJson(); },
         R"({"routineId":"r1"})"},
        {"delete", [&] { return connector.deleteRoutine("r1", "u1").ref().variables().toJson(); },
         R"({"id":"r1","creatorUid":"u1"})"},
        {"unlist", [&] { return connector.unlistRoutine("r1", "u1").ref().variables().toJson(); },
         R"({"id":"r1","creatorUid":"u1"})"},
        {"exercise rows", [&] { return connector.getRoutineExercises("r1").organizationId("o1").ref().variables().toJson(); },
         R"({"routineId":"r1","organizationId":"o1"})"},
        {"exercise upsert without setter",
         [&] { return connector.upsertRoutineExercise("e1", "r1", "u1", 0, "BASE_EXERCISE", "Squat").ref().variables().toJson(); },
         R"({"id":"e1","routineId":"r1","creatorUid":"u1","orderIndex":0,"exerciseType":"BASE_EXERCISE","name":"Squat"})"},
        {"parent between type and name, empty phases",
         [&] {
             auto b = connector.upsertRoutineExercise("e2", "r1", "u1", 1, "SUPERSET", "Pair");
             b.phaseIds(std::vector<std::string>{}).parentExerciseId("e1");
             return b.ref().variables().toJson();
         },
         R"({"id":"e2","routineId":"r1","creatorUid":"u1","orderIndex":1,"exerciseType":"SUPERSET",)"
         R"("parentExerciseId":"e1","name":"Pair","phaseIds":[]})"},
        {"every exercise setter, phases absent",
         [&] {
             auto b = connector.upsertRoutineExercise("e3", "r1", "u1", 2, "BASE_EXERCISE", "Row");
             b.data(Json{{"reps", 8}}).isFromAbility(false).phaseIds(std::nullopt).maxSets(5).minSets(2).sets(3)
                 .organizationId("o1").exerciseTemplateId("t").presetId("p").exerciseStatusId("s")
                 .nameLocalized(Json{{"de", "Rudern"}});
             return b.ref().variables().toJson();
         },
         R"({"id":"e3","routineId":"r1","creatorUid":"u1","orderIndex":2,"exerciseType":"BASE_EXERCISE","name":"Row",)"
         R"("nameLocalized":{"de":"Rudern"},"exerciseStatusId":"s","presetId":"p","exerciseTemplateId":"t",)"
         R"("organizationId":"o1","sets":3,"minSets":2,"maxSets":5,"phaseIds":null,"isFromAbility":false,"data":{"reps":8}})"},
        {"exercise delete", [&] { return connector.deleteRoutineExercise("e1", "r1", "u1").ref().variables().toJson(); },
         R"({"id":"e1","routineId":"r1","creatorUid":"u1"})"},
    });
}

TEST_F(RoutineWriteClient, AnswersDecodeAndWriteBack)
{
    expectRoundTrips({
        {"upsert key", roundTripOf<UpsertRoutineWithEmbeddingData>(), R"({"routine_upsert": {"id": "r1"}})",
         R"({"routine_upsert":{"id":"r1"}})"},
        {"nothing deleted", roundTripOf<DeleteRoutineData>(), R"({"routine_delete": null})", "{}"},
        {"nothing unlisted", roundTripOf<UnlistRoutineData>(), R"({})", "{}"},
        {"unlisted", roundTripOf<UnlistRoutineData>(), R"({"routine_update": {"id": "r1"}})", R"({"routine_update":{"id":"r1"}})"},
        {"no exercise row deleted", roundTripOf<DeleteRoutineExerciseData>(), R"({"routineExercise_delete": null})", "{}"},
        {"assignment key", roundTripOf<AssignUserToRoutineData>(), R"({"routineAssignment_insert": {"id": "a1"}})",
         R"({"routineAssignment_insert":{"id":"a1"}})"},
        {"nothing unassigned is no error", roundTripOf<UnassignUserFromRoutineData>(),
         R"({"routineAssignment_deleteMany": 0})", R"({"routineAssignment_deleteMany":0})"},
        {"no assignment", roundTripOf<GetRoutineAssignmentsData>(), R"({"routineAssignments": []})", R"({"routineAssignments":[]})"},
        {"assignment without time or author", roundTripOf<GetRoutineAssignmentsData>(),
         R"({"routineAssignments": [{"id": "a1", "userId": "u", "organizationId": "o", "assignedAt": null}]})",
         R"({"routineAssignments":[{"id":"a1","userId":"u","organizationId":"o"}]})"},
        {"assignment in full", roundTripOf<GetRoutineAssignmentsData>(),
         R"({"routineAssignments": [{"id": "a1", "userId": "u", "organizationId": "o", "assignedAt": "2024-05-01T08:00:00Z",
             "assignedBy": "c"}]})",
         R"({"routineAssignments":[{"id":"a1","userId":"u","organizationId":"o","assignedAt":"2024-05-01T08:00:00.000Z","assignedBy":"c"}]})"},
        {"exercise row with its nullable members null", roundTripOf<GetRoutineExercisesData>(),
         R"({"routineExercises": [{"id": "e1", "routineId": "r1", "orderIndex": 0, "exerciseType": "X", "name": "n",
             "parentExerciseId": null, "nameLocalized": null, "phaseIds": null, "data": null, "createdAt": null}]})",
         R"({"routineExercises":[{"id":"e1","routineId":"r1","orderIndex":0,"exerciseType":"X","name":"n"}]})"},
        {"exercise row with phases", roundTripOf<GetRoutineExercisesData>(),
         R"({"routineExercises": [{"id": "e1", "routineId": "r1", "orderIndex": 1, "exerciseType": "X", "name": "n",
             "phaseIds": ["a", "b"], "sets": 3}]})",
         R"({"routineExercises":[{"id":"e1","routineId":"r1","orderIndex":1,"exerciseType":"X","name":"n","sets":3,"phaseIds":["a","b"]}]})"},
    });
}

TEST_F(RoutineWriteClient, AMissingWrittenKeyOrRequiredMemberFailsTheAnswer)
{
    const auto upsert = decoderOf<UpsertRoutineWithEmbeddingData>();
    const auto assign = decoderOf<AssignUserToRoutineData>();
    const auto unassign = decoderOf<UnassignUserFromRoutineData>();
    const auto assignments = decoderOf<GetRoutineAssignmentsData>();
    const auto exercises = decoderOf<GetRoutineExercisesData>();
    const auto exerciseUpsert = decoderOf<UpsertRoutineExerciseData>();
    expectDecodingFailures({
        {upsert, R"({})", "routine_upsert"},
        {upsert, R"({"routine_upsert": null})", "routine_upsert"},
        {upsert, R"({"routine_upsert": {}})", "routine_upsert.id"},
        {assign, R"({"routineAssignment_insert": null})", "routineAssignment_insert"},
        {unassign, R"({"routineAssignment_deleteMany": null})", "routineAssignment_deleteMany"},
        {assignments, R"({"routineAssignments": [{"id": "a", "userId": "u"}]})", "routineAssignments.organizationId"},
        {assignments, R"({"routineAssignments": [{"id": "a", "userId": "u", "organizationId": "o",
         "assignedAt": "yesterday"}]})", "routineAssignments.assignedAt"},
        {exercises, R"({"routineExercises": [{"id": "e", "orderIndex": 0, "exerciseType": "X", "name": "n"}]})",
         "routineExercises.routineId"},
        {exerciseUpsert, R"({})", "routineExercise_upsert"},
    });
}

} // namespace
} // namespace movara::dataconnect
