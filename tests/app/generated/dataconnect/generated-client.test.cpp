#include "client-tables.h"
#include "generated/dataconnect/count_presets.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_exercise_template.h"
#include "generated/dataconnect/get_exercise_template.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/get_routine.h"
#include "generated/dataconnect/get_routine_with_exercises.h"
#include "generated/dataconnect/get_schedule_with_phases.h"
#include "generated/dataconnect/list_assigned_routines.h"
#include "generated/dataconnect/list_presets.h"
#include "generated/dataconnect/list_presets_paginated.h"
#include "generated/dataconnect/list_schedules_by_template.h"
#include "generated/dataconnect/upsert_exercise_template.h"
#include "generated/dataconnect/upsert_preset.h"
#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using ::movara::test_support::settled;
using test_support::decoderOf;

/// Answers every operation with the data it was given and remembers what it was sent.
class FakeTransport : public Transport {
public:
    QFuture<Json> execute(OperationKind kind, const std::string &operationName, const std::string &variablesText) override
    {
        sent.push_back({kind, operationName, variablesText});
        QPromise<Json> promise;
        promise.start();
        if (failure)
            promise.setException(std::make_exception_ptr(std::runtime_error(*failure)));
        else
            promise.addResult(answer);
        promise.finish();
        return promise.future();
    }

    struct Sent {
        OperationKind kind;
        std::string operationName;
        std::string variablesText;
    };
    std::vector<Sent> sent;
    Json answer = Json::object();
    std::optional<std::string> failure;
};

class GeneratedClient : public ::testing::Test {
protected:
    void SetUp() override { DataConnect::setTransport(&transport); }
    void TearDown() override { DataConnect::setTransport(nullptr); }

    FakeTransport transport;
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(GeneratedClient, ConnectorsShareTheHandleOfTheirConfiguration)
{
    EXPECT_EQ(DefaultConnector::instance().dataConnect, connector.dataConnect);
    EXPECT_EQ(connector.dataConnect->config(), (ConnectorConfig{"europe-west3", "default", "movara-service"}));
}

TEST_F(GeneratedClient, VariablesKeepDeclaredOrderAndTellUnsetFromNull)
{
    auto builder = connector.getPreset("p1");
    EXPECT_EQ(builder.ref().variables().toJson().dump(), R"({"id":"p1"})");
    // Set in reverse order, written in declared order; none is sent as an explicit null.
    builder.organizationId("o1").userId(std::nullopt);
    EXPECT_EQ(builder.ref().variables().toJson().dump(), R"({"id":"p1","userId":null,"organizationId":"o1"})");
    builder.userId("u1").userId("u2");
    EXPECT_EQ(builder.ref().variables().toJson().dump(), R"({"id":"p1","userId":"u2","organizationId":"o1"})");

    EXPECT_EQ(connector.countPresets().ref().variables().toJson().dump(), "{}");
}

TEST_F(GeneratedClient, UpsertSendsRequiredVariablesWhereTheyAreDeclared)
{
    auto builder = connector.upsertPreset("p1", "Push-Up", "Push-Up chest", "u1");
    builder.isAiGenerated(true).guideMd(std::nullopt).tags(std::vector<std::string>{}).attachment(Json{{"a", 1}});
    // "createdBy" is declared after the optional "guideMd" and "isAiGenerated".
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"id":"p1","name":"Push-Up","embeddingText":"Push-Up chest","tags":[],"isAiGenerated":true,)"
              R"("guideMd":null,"attachment":{"a":1},"createdBy":"u1"})");
}

TEST_F(GeneratedClient, OrderDirectionTravelsAsItsName)
{
    auto builder = connector.listPresetsPaginated(20, 40);
    builder.orderByName(OrderDirection::DESC).orderByIsProgression(OrderDirection::ASC);
    EXPECT_EQ(builder.ref().variables().toJson().dump(),
              R"({"limit":20,"offset":40,"orderByIsProgression":"ASC","orderByName":"DESC"})");
}

TEST_F(GeneratedClient, QueryTextIsFixedAtRefWhileAMutationTakesLaterSetters)
{
    auto query = connector.getPreset("p1");
    const auto queryRef = query.ref();
    query.userId("u1");
    transport.answer = Json{{"presets", Json::array()}};
    // The variables record shares the builder's holders ...
    EXPECT_EQ(queryRef.variables().toJson().dump(), R"({"id":"p1","userId":"u1"})");
    settled(queryRef.execute());
    // ... but a query was named by its variables text when its reference was made.
    EXPECT_EQ(transport.sent.back().variablesText, R"({"id":"p1"})");
    EXPECT_EQ(transport.sent.back().kind, OperationKind::query);

    auto mutation = connector.upsertExerciseTemplate("t1", "Row", "BASE_EXERCISE", "o1");
    transport.answer = Json{{"exerciseTemplate_upsert", {{"id", "t1"}}}};
    const auto mutationRef = mutation.ref();
    mutation.sets(3);
    const auto result = settled(mutationRef.execute());
    EXPECT_EQ(transport.sent.back().operationName, "UpsertExerciseTemplate");
    EXPECT_EQ(transport.sent.back().kind, OperationKind::mutation);
    EXPECT_EQ(transport.sent.back().variablesText,
              R"({"id":"t1","name":"Row","type":"BASE_EXERCISE","sets":3,"organizationId":"o1"})");
    EXPECT_EQ(result.data.exerciseTemplate_upsert.id, "t1");
}

TEST_F(GeneratedClient, RowsReadNullableFieldsAsAbsentAndWriteThemBackWithoutKeys)
{
    const Json answer = Json::parse(R"({"presets": [{"id": "p1", "name": "Squat", "nameDe": null,
        "progressionCount": 3.0, "equipment": [], "createdAt": "2024-05-01T08:00:00.123Z",
        "presetAssignments_on_preset": [], "unknownKey": 1}]})");
    const auto data = ListPresetsPaginatedData::fromJson(answer);
    ASSERT_EQ(data.presets.size(), 1u);
    const auto &row = data.presets[0];
    EXPECT_FALSE(row.nameDe);
    EXPECT_EQ(row.progressionCount, 3);
    EXPECT_EQ(row.createdAt, (Timestamp{1714550400, 123000000}));
    EXPECT_EQ(row.toJson().dump(), R"({"id":"p1","name":"Squat","progressionCount":3,"equipment":[],)"
                                   R"("createdAt":"2024-05-01T08:00:00.123000000Z","presetAssignments_on_preset":[]})");
}

TEST_F(GeneratedClient, MissingOrMistypedRequiredValuesFailTheWholeAnswer)
{
    struct Case {
        const char *json;
        const char *key;
    };
    for (const Case &c : {Case{R"({})", "presets"}, Case{R"({"presets": null})", "presets"},
                          Case{R"({"presets": [{"id": "p1"}]})", "presets.name"},
                          Case{R"({"presets": [{"id": "p1", "name": "A"}]})", "presets.presetAssignments_on_preset"},
                          Case{R"({"presets": [{"id": "p1", "name": "A", "isWeighted": "true",
                                   "presetAssignments_on_preset": []}]})", "presets.isWeighted"},
                          Case{R"({"presets": [{"id": "p1", "name": "A", "createdAt": "yesterday",
                                   "presetAssignments_on_preset": []}]})", "presets.createdAt"}}) {
        try {
            ListPresetsPaginatedData::fromJson(Json::parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const DecodingError &e) {
            EXPECT_EQ(e.key(), c.key) << c.json;
        }
    }
}

TEST_F(GeneratedClient, SingleRowsMayBeAbsent)
{
    EXPECT_FALSE(GetExerciseTemplateData::fromJson(Json::object()).exerciseTemplate);
    EXPECT_FALSE(GetExerciseTemplateData::fromJson(Json{{"exerciseTemplate", nullptr}}).exerciseTemplate);
    const auto deleted = DeleteExerciseTemplateData::fromJson(Json{{"exerciseTemplate_delete", nullptr}});
    EXPECT_FALSE(deleted.exerciseTemplate_delete);
    EXPECT_EQ(deleted.toJson().dump(), "{}");
    // A row of the plain list has no mobility flag, so it never writes one.
    const auto plain = ListPresetsData::fromJson(Json::parse(R"({"presets": [{"id": "p", "name": "n", "isMobility": true}]})"));
    EXPECT_EQ(plain.presets[0].toJson().dump(), R"({"id":"p","name":"n"})");
}

TEST_F(GeneratedClient, ExecuteDecodesNestedRowsAndPassesFailuresOn)
{
    transport.answer = Json::parse(R"({"routines": [{"id": "r1", "name": "Upper", "exercises": {"k": [1, 2]},
        "routineExercises_on_routine": [{"id": "e1", "orderIndex": 2.0, "exerciseType": "BASE_EXERCISE",
            "name": "Row", "phaseIds": null, "data": {"x": null}}],
        "routineAssignments_on_routine": [{"userId": "u1"}]}]})");
    const auto result = settled(connector.getRoutineWithExercises("r1").userId("u1").organizationId(std::nullopt).execute());
    EXPECT_EQ(transport.sent.back().variablesText, R"({"id":"r1","userId":"u1","organizationId":null})");
    const auto &routine = result.data.routines.at(0);
    EXPECT_EQ(routine.exercises, Json::parse(R"({"k": [1, 2]})"));
    ASSERT_EQ(routine.routineExercises_on_routine.size(), 1u);
    EXPECT_EQ(routine.routineExercises_on_routine[0].orderIndex, 2);
    EXPECT_FALSE(routine.routineExercises_on_routine[0].phaseIds);
    EXPECT_EQ(routine.routineExercises_on_routine[0].toJson().dump(),
              R"({"id":"e1","orderIndex":2,"exerciseType":"BASE_EXERCISE","name":"Row","data":{"x":null}})");
    EXPECT_EQ(routine.routineAssignments_on_routine.at(0).userId, "u1");

    transport.answer = Json::parse(R"({"routines": [{"id": "r1"}]})");
    EXPECT_THROW(settled(connector.getRoutineWithExercises("r1").execute()), DecodingError);
    transport.failure = "unavailable";
    EXPECT_THROW(settled(connector.getPreset("p1").execute()), std::runtime_error);
}

TEST_F(GeneratedClient, ARowThatIsNoObjectIsNamedAfterTheOperationThatReadIt)
{
    // Operations that answer with the same row share its record; a failure still names each operation's own.
    const char *routine = R"({"routines": [{"id": "r1", "name": "n", "routineAssignments_on_routine": [{"userId": "u"}, 5]}]})";
    struct Case {
        std::function<void(const Json &)> decode;
        const char *answer;
        const char *key;
        const char *what;
    };
    for (const Case &c : {
             Case{decoderOf<GetScheduleWithPhasesData>(), R"({"schedules": [5]})", "schedules",
                  "This type is unimplemented: GetScheduleWithPhasesSchedules"},
             Case{decoderOf<ListSchedulesByTemplateData>(), R"({"schedules": ["row"]})", "schedules",
                  "This type is unimplemented: ListSchedulesByTemplateSchedules"},
             Case{decoderOf<GetRoutineData>(), routine, "routines.routineAssignments_on_routine",
                  "This type is unimplemented: GetRoutineRoutinesRoutineAssignmentsOnRoutine"},
             Case{decoderOf<ListAssignedRoutinesData>(), routine, "routines.routineAssignments_on_routine",
                  "This type is unimplemented: ListAssignedRoutinesRoutinesRoutineAssignmentsOnRoutine"},
             Case{decoderOf<GetPresetData>(), R"({"presets": [{"id": "p1", "name": "A", "presetAssignments_on_preset": [5]}]})",
                  "presets.presetAssignments_on_preset", "This type is unimplemented: GetPresetPresetsPresetAssignmentsOnPreset"},
         }) {
        try {
            c.decode(Json::parse(c.answer));
            ADD_FAILURE() << c.answer << " was accepted";
        } catch (const DecodingError &e) {
            EXPECT_EQ(e.key(), c.key) << c.answer;
            EXPECT_STREQ(e.what(), c.what) << c.answer;
        }
    }
}

} // namespace
} // namespace movara::dataconnect
