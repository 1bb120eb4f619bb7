#include "relational-store-fixture.h"

#include "backend/sqlite-database.h"

#include <QFileInfo>

namespace movara::backend::test_support {
namespace {

Json templateVariables(const std::string &id, const std::string &name, Json extra = Json::object())
{
    Json variables{{"id", id}, {"name", name}, {"type", "BASE_EXERCISE"}, {"organizationId", "org1"}};
    variables.update(extra);
    return variables;
}

TEST_F(RelationalStoreTest, ExerciseTemplatesBelongToTheirOrganisation)
{
    EXPECT_EQ(run("alice", "UpsertExerciseTemplate",
                  templateVariables("t1", "Row", {{"sets", 3}, {"phaseIds", Json::array()}, {"isFromAbility", false},
                                                  {"data", {{"type", "BASE_EXERCISE"}}}, {"nameLocalized", nullptr},
                                                  {"createdBy", "alice"}})),
              Json::parse(R"({"exerciseTemplate_upsert": {"id": "t1"}})"));
    run("bob", "UpsertExerciseTemplate", templateVariables("t2", "Curl_50%"));
    EXPECT_EQ(run("bob", "GetExerciseTemplate", {{"id", "t1"}}), Json::parse(R"({"exerciseTemplate": {"id": "t1",
        "name": "Row", "type": "BASE_EXERCISE", "sets": 3, "phaseIds": [], "isFromAbility": false,
        "data": {"type": "BASE_EXERCISE"}, "organizationId": "org1", "createdBy": "alice",
        "createdAt": "2024-05-01T08:00:00.123Z", "updatedAt": "2024-05-01T08:00:00.123Z"}})"));

    // Another organisation sees nothing, cannot take the id over and cannot delete it.
    EXPECT_EQ(run("carol", "GetExerciseTemplate", {{"id", "t1"}}), Json::parse(R"({"exerciseTemplate": null})"));
    EXPECT_EQ(refusal("carol", "UpsertExerciseTemplate",
                      {{"id", "t1"}, {"name", "Mine"}, {"type", "BASE_EXERCISE"}, {"organizationId", "org2"}}),
              "permission-denied");
    EXPECT_EQ(run("carol", "DeleteExerciseTemplate", {{"id", "t1"}}), Json::parse(R"({"exerciseTemplate_delete": null})"));
    EXPECT_EQ(run("carol", "CountExerciseTemplates", {{"organizationId", "org2"}}),
              Json::parse(R"({"exerciseTemplates": [{"_count": 0}]})"));

    const Json page = run("alice", "SearchExerciseTemplatesPaginated",
                          {{"organizationId", "org1"}, {"searchQuery", "%l_5%"}, {"limit", 10}, {"offset", 0}});
    EXPECT_EQ(page["exerciseTemplates"].size(), 1u);
    EXPECT_EQ(page["exerciseTemplates"][0]["name"], "Curl_50%");
    EXPECT_EQ(run("alice", "CountExerciseTemplatesSearch", {{"organizationId", "org1"}, {"searchQuery", "%o%"}}),
              Json::parse(R"({"exerciseTemplates": [{"_count": 1}]})"));
    const Json sorted = run("alice", "ListExerciseTemplatesPaginated",
                            {{"organizationId", "org1"}, {"limit", 1}, {"offset", 0}, {"orderByName", "DESC"}});
    EXPECT_EQ(sorted["exerciseTemplates"][0]["name"], "Row");

    EXPECT_EQ(run("bob", "DeleteExerciseTemplate", {{"id", "t1"}}), Json::parse(R"({"exerciseTemplate_delete": null})"))
        << "a member who does not coach keeps the library as it is";
    EXPECT_EQ(run("coach", "DeleteExerciseTemplate", {{"id", "t1"}}), Json::parse(R"({"exerciseTemplate_delete": {"id": "t1"}})"));
    EXPECT_EQ(run("alice", "ListExerciseTemplates", {{"organizationId", "org1"}})["exerciseTemplates"].size(), 1u);
}

TEST_F(RelationalStoreTest, RoutineComesWithItsExercisesInOrderAndItsAssignments)
{
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(
            INSERT INTO "routines" ("id", "name", "availability", "rounds", "unlisted", "exercises", "creatorUid", "createdAt")
                VALUES ('r1', 'Upper', 'private', 3, 0, '[{"id": "e"}]', 'alice', '2024-05-01T08:00:00.123Z');
            INSERT INTO "routineExercises" ("id", "routineId", "orderIndex", "exerciseType", "name", "phaseIds",
                "isFromAbility", "data") VALUES
                ('e2', 'r1', 2, 'BASE_EXERCISE', 'Row', NULL, 1, '{"sets": [1, 2]}'),
                ('e1', 'r1', 1, 'SUPERSET_EXERCISE', 'Pair', '["ph"]', 0, NULL);
            INSERT INTO "routineAssignments" ("routineId", "userId") VALUES ('r1', 'dave');
        )sql");
    }
    const Json expected = Json::parse(R"({"routines": [{"id": "r1", "name": "Upper", "availability": "private",
        "rounds": 3, "unlisted": false, "exercises": [{"id": "e"}], "creatorUid": "alice",
        "createdAt": "2024-05-01T08:00:00.123Z",
        "routineExercises_on_routine": [
            {"id": "e1", "orderIndex": 1, "exerciseType": "SUPERSET_EXERCISE", "name": "Pair", "phaseIds": ["ph"],
             "isFromAbility": false},
            {"id": "e2", "orderIndex": 2, "exerciseType": "BASE_EXERCISE", "name": "Row", "isFromAbility": true,
             "data": {"sets": [1, 2]}}],
        "routineAssignments_on_routine": [{"userId": "dave"}]}]})");
    EXPECT_EQ(run("alice", "GetRoutineWithExercises", {{"id", "r1"}, {"userId", "alice"}, {"organizationId", nullptr}}),
              expected);
    // The assigned user reads it too; the plain query leaves the exercise rows out.
    const Json plain = run("dave", "GetRoutine", {{"id", "r1"}, {"userId", "dave"}});
    EXPECT_FALSE(plain["routines"][0].contains("routineExercises_on_routine"));
    EXPECT_EQ(plain["routines"][0]["routineAssignments_on_routine"], Json::parse(R"([{"userId": "dave"}])"));
    // A private routine is nobody else's business.
    EXPECT_EQ(run("bob", "GetRoutine", {{"id", "r1"}}), Json::parse(R"({"routines": []})"));
}

TEST_F(RelationalStoreTest, AClientsOwnRoutineIsReadByItsIdByTheCoachesOfTheClientsOrganisation)
{
    // A generated personal program's days are the client's private routines, with no organisation: the
    // client's page showed "Workout could not be loaded" for each of them when the coach opened it.
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(
            INSERT INTO "users" ("id", "organizationId") VALUES ('alice', 'org1');
            INSERT INTO "routines" ("id", "name", "availability", "rounds", "unlisted", "creatorUid", "createdAt")
                VALUES ('day1', 'Full Body A', 'private', 1, 0, 'alice', '2024-05-01T08:00:00.123Z');
        )sql");
    }
    for (const char *id : {"GetRoutine", "GetRoutineWithExercises"}) {
        EXPECT_EQ(run("coach", id, {{"id", "day1"}})["routines"].size(), 1u) << id << ": the client's coach";
        EXPECT_EQ(run("coach2", id, {{"id", "day1"}})["routines"].size(), 0u) << id << ": another organisation's coach";
        EXPECT_EQ(run("bob", id, {{"id", "day1"}})["routines"].size(), 0u) << id << ": a member who does not coach";
    }
    EXPECT_EQ(run("coach", "GetRoutinesByIds", {{"ids", Json::array({"day1", "nothing"})}})["routines"].size(), 1u);
    // The organisation's library does not list it.
    const Json library = run("coach", "ListRoutinesPaginated", {{"organizationId", "org1"}, {"limit", 50}, {"offset", 0}});
    for (const Json &row : library["routines"])
        EXPECT_NE(row["id"], "day1");
    EXPECT_EQ(refusal("coach", "UpsertRoutineWithEmbedding",
                      {{"id", "day1"}, {"name", "Taken"}, {"embeddingText", "x"}, {"creatorUid", "coach"}}),
              "permission-denied")
        << "reading is not changing";
    EXPECT_EQ(run("coach", "GetRoutine", {{"id", "day1"}})["routines"][0]["name"], "Full Body A");
}

TEST_F(RelationalStoreTest, NewerSchemaIsRefusedAndLeftAlone)
{
    upsertPreset("alice", "p1", "Kept");
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute("PRAGMA user_version = 99");
    }
    EXPECT_EQ(errorCode([&]() { dataconnect::RelationalStore newer(fileName()); }), "unavailable");
    {
        SqliteDatabase db(fileName());
        SqliteStatement version(db, "PRAGMA user_version");
        version.step();
        EXPECT_EQ(version.integer(0), 99);
        db.execute("PRAGMA user_version = " + std::to_string(dataconnect::RelationalStore::kSchemaVersion));
    }
    // Reopening a current schema keeps the data.
    store = std::make_unique<dataconnect::RelationalStore>(fileName());
    EXPECT_EQ(run("alice", "GetPreset", {{"id", "p1"}})["presets"][0]["name"], "Kept");
}

} // namespace
} // namespace movara::backend::test_support
