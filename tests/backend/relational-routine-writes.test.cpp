#include "relational-store-fixture.h"

#include "backend/backend-error.h"
#include "backend/sqlite-database.h"

#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

class RoutineWrites : public RelationalStoreTest {
protected:
    /// Creates a routine as uid with the four required variables and any others.
    Json upsertRoutine(const std::string &uid, const std::string &id, Json extra = Json::object())
    {
        Json variables{{"id", id}, {"name", "Upper " + id}, {"embeddingText", "upper body"}, {"creatorUid", uid}};
        variables.update(extra);
        return run(uid, "UpsertRoutineWithEmbedding", variables);
    }

    Json upsertExercise(const std::string &uid, const std::string &routineId, const std::string &id, int orderIndex,
                        Json extra = Json::object())
    {
        Json variables{{"id", id}, {"routineId", routineId}, {"creatorUid", uid}, {"orderIndex", orderIndex},
                       {"exerciseType", "BASE_EXERCISE"}, {"name", "Exercise " + id}};
        variables.update(extra);
        return run(uid, "UpsertRoutineExercise", variables);
    }

    /// The stored routine with its exercise and assignment rows, as its creator reads it.
    Json stored(const std::string &id) { return run("alice", "GetRoutineWithExercises", {{"id", id}}); }

    int64_t countOf(const std::string &sql)
    {
        SqliteDatabase db(fileName());
        SqliteStatement count(db, sql);
        count.step();
        return count.integer(0);
    }

    std::string messageOf(const std::string &uid, const std::string &operation, const Json &variables)
    {
        try {
            run(uid, operation, variables);
        } catch (const BackendError &e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(RoutineWrites, TheFailureSwitchFailsOnlyTheNextRunOfItsOperationAndWritesNothing)
{
    store->failNextRun("UpsertRoutineWithEmbedding");
    // Another operation is not the one switched.
    EXPECT_EQ(refusal("alice", "GetRoutine", {{"id", "r1"}}), "");
    EXPECT_EQ(errorCode([&] { upsertRoutine("alice", "r1"); }), "unavailable");
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "routines")"), 0);
    upsertRoutine("alice", "r1");
    upsertRoutine("alice", "r1");
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "routines")"), 1);
}

TEST_F(RoutineWrites, AnUpsertOfEveryVariableReadsBackInEveryColumnAndKeepsWhatLaterUpsertsLeaveOut)
{
    const Json every = Json::parse(R"({
        "description": "Pull and push", "descriptionMarkdown": "**Pull**", "subtitle": "45 min",
        "nameLocalized": {"de": "Oberkörper"}, "descriptionLocalized": {"de": "Ziehen"},
        "descriptionMarkdownLocalized": {"de": "**Ziehen**"}, "subtitleLocalized": ["45", "min"],
        "availability": "organization", "workoutType": "STRENGTH", "rounds": 3, "routineOrigin": "COACH",
        "exerciseCount": 2, "calculatedDuration": 2700, "unlisted": false, "isAdjustable": true,
        "isGeneratedRoutine": false, "isStandaloneWorkoutGenerator": true, "isAiGenerated": false,
        "isProvisional": true, "thumbnailUrl": "https://t/1.png", "mediaUrl": "https://m/1.mp4",
        "attachment": {"kind": "pdf"}, "exercises": [{"id": "e1", "sets": 3}], "exerciseStatusGroupId": "g1",
        "minFeatureVersion": 7, "organizationId": "org1", "userEdited": true, "programId": "prog1",
        "extraData": {"level": 2}})");
    // creatorUid is only a claim: the routine is the caller's.
    Json variables{{"id", "r1"}, {"name", "Upper"}, {"embeddingText", "upper body pull push"}, {"creatorUid", "bob"}};
    variables.update(every);
    ASSERT_EQ(variables.size(), 33u);
    EXPECT_EQ(run("alice", "UpsertRoutineWithEmbedding", variables), Json::parse(R"({"routine_upsert": {"id": "r1"}})"));

    Json expected{{"id", "r1"}, {"name", "Upper"}};
    expected.update(every);
    expected.erase("isProvisional"); // written, but no read row carries it
    expected["creatorUid"] = "alice";
    expected["createdAt"] = "2024-05-01T08:00:00.123Z";
    expected["updatedAt"] = "2024-05-01T08:00:00.123Z";
    expected["routineAssignments_on_routine"] = Json::array();
    expectSameMembers(run("alice", "GetRoutine", {{"id", "r1"}})["routines"].at(0), expected);
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "routines" WHERE "isProvisional" = 1 AND "embeddingText" = 'upper body pull push')"), 1);

    // A later write: unsent variables keep their values, a null clears, createdAt stays.
    now += 60'000;
    run("alice", "UpsertRoutineWithEmbedding",
        {{"id", "r1"}, {"name", "Upper II"}, {"embeddingText", "upper"}, {"creatorUid", "alice"}, {"subtitle", nullptr},
         {"rounds", 4}});
    expected["name"] = "Upper II";
    expected.erase("subtitle");
    expected["rounds"] = 4;
    expected["updatedAt"] = "2024-05-01T08:01:00.123Z";
    expectSameMembers(run("alice", "GetRoutine", {{"id", "r1"}})["routines"].at(0), expected);
}

TEST_F(RoutineWrites, ExerciseRowsUpsertListInOrderAndDelete)
{
    upsertRoutine("alice", "r1");
    EXPECT_EQ(upsertExercise("alice", "r1", "e2", 1, {{"phaseIds", Json::array()}, {"sets", 3}}),
              Json::parse(R"({"routineExercise_upsert": {"id": "e2"}})"));
    upsertExercise("alice", "r1", "e1", 0,
                   {{"phaseIds", Json::array({"warmup", "main"})}, {"nameLocalized", {{"de", "Kniebeuge"}}},
                    {"isFromAbility", true}, {"data", {{"reps", 8}}}, {"organizationId", "org1"}});
    upsertExercise("alice", "r1", "e3", 2, {{"phaseIds", nullptr}, {"parentExerciseId", "e1"}});
    const auto exercises = [&]() { return run("alice", "GetRoutineExercises", {{"routineId", "r1"}})["routineExercises"]; };
    Json rows = exercises();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], Json::parse(R"({"id": "e1", "routineId": "r1", "orderIndex": 0, "exerciseType": "BASE_EXERCISE",
        "name": "Exercise e1", "nameLocalized": {"de": "Kniebeuge"}, "organizationId": "org1",
        "phaseIds": ["warmup", "main"], "isFromAbility": true, "data": {"reps": 8},
        "createdAt": "2024-05-01T08:00:00.123Z", "updatedAt": "2024-05-01T08:00:00.123Z"})"));
    EXPECT_EQ(rows[1]["phaseIds"], Json::array()) << "an empty list is kept, not dropped";
    EXPECT_FALSE(rows[2].contains("phaseIds"));
    EXPECT_EQ(rows[2]["parentExerciseId"], "e1");

    // Moving an exercise to the front reorders the list; a deleted row is gone, a second delete finds nothing.
    upsertExercise("alice", "r1", "e3", -1);
    EXPECT_EQ(run("alice", "DeleteRoutineExercise", {{"id", "e2"}, {"routineId", "r1"}, {"creatorUid", "alice"}}),
              Json::parse(R"({"routineExercise_delete": {"id": "e2"}})"));
    EXPECT_EQ(run("alice", "DeleteRoutineExercise", {{"id", "e2"}, {"routineId", "r1"}, {"creatorUid", "alice"}}),
              Json::parse(R"({"routineExercise_delete": null})"));
    rows = exercises();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["id"], "e3");
    EXPECT_EQ(rows[1]["id"], "e1");
    EXPECT_EQ(stored("r1")["routines"][0]["routineExercises_on_routine"].size(), 2u);
}

TEST_F(RoutineWrites, AssigningTwiceKeepsOneRowThatUnassigningRemoves)
{
    upsertRoutine("alice", "r1");
    const Json assign{{"routineId", "r1"}, {"userId", "bob"}, {"organizationId", "org1"}, {"assignedBy", "alice"}};
    const Json first = run("alice", "AssignUserToRoutine", assign);
    now += 1000;
    EXPECT_EQ(run("alice", "AssignUserToRoutine", assign), first);
    const std::string id = first["routineAssignment_insert"]["id"];
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(run("bob", "GetRoutineAssignments", {{"routineId", "r1"}}),
              (Json{{"routineAssignments", Json::array({Json{{"id", id}, {"userId", "bob"}, {"organizationId", "org1"},
                                                               {"assignedAt", "2024-05-01T08:00:00.123Z"},
                                                               {"assignedBy", "alice"}}})}}));
    // Without assignedBy the caller is recorded all the same.
    run("alice", "AssignUserToRoutine", {{"routineId", "r1"}, {"userId", "coach"}, {"organizationId", "org1"}});
    EXPECT_EQ(run("alice", "GetRoutineAssignments", {{"routineId", "r1"}})["routineAssignments"][1]["assignedBy"], "alice");

    const Json unassign{{"routineId", "r1"}, {"userId", "bob"}};
    EXPECT_EQ(run("alice", "UnassignUserFromRoutine", unassign), Json::parse(R"({"routineAssignment_deleteMany": 1})"));
    EXPECT_EQ(run("alice", "UnassignUserFromRoutine", unassign), Json::parse(R"({"routineAssignment_deleteMany": 0})"));
    EXPECT_EQ(run("alice", "GetRoutineAssignments", {{"routineId", "r1"}})["routineAssignments"].size(), 1u);
    EXPECT_EQ(run("alice", "GetRoutineAssignments", {{"routineId", "missing"}}), Json::parse(R"({"routineAssignments": []})"));
}

TEST_F(RoutineWrites, OnlyTheCreatorACoachOfItsOrganisationOrAnAdministratorChangesARoutine)
{
    upsertRoutine("alice", "r1", {{"availability", "organization"}, {"organizationId", "org1"}});
    upsertExercise("alice", "r1", "e1", 0);
    run("alice", "AssignUserToRoutine", {{"routineId", "r1"}, {"userId", "alice"}, {"organizationId", "org1"}});
    const Json before = stored("r1");
    ASSERT_EQ(before["routines"].size(), 1u);

    struct Refused {
        const char *uid;
        const char *operation;
        const char *variables;
    };
    for (const Refused &r : {
             // bob reads the routine of his organisation but may not change it, whatever he claims.
             Refused{"bob", "UpsertRoutineWithEmbedding", R"({"id": "r1", "name": "Mine", "embeddingText": "x", "creatorUid": "bob"})"},
             Refused{"bob", "DeleteRoutine", R"({"id": "r1", "creatorUid": "bob"})"},
             Refused{"bob", "DeleteRoutine", R"({"id": "r1", "creatorUid": "alice"})"},
             Refused{"bob", "UnlistRoutine", R"({"id": "r1", "creatorUid": "bob"})"},
             Refused{"bob", "AssignUserToRoutine", R"({"routineId": "r1", "userId": "bob", "organizationId": "org1"})"},
             Refused{"bob", "UnassignUserFromRoutine", R"({"routineId": "r1", "userId": "alice"})"},
             Refused{"bob", "UpsertRoutineExercise", R"({"id": "e1", "routineId": "r1", "creatorUid": "bob", "orderIndex": 5,
                 "exerciseType": "X", "name": "Mine"})"},
             Refused{"bob", "UpsertRoutineExercise", R"({"id": "e9", "routineId": "r1", "creatorUid": "bob", "orderIndex": 5,
                 "exerciseType": "X", "name": "Mine"})"},
             Refused{"bob", "DeleteRoutineExercise", R"({"id": "e1", "routineId": "r1", "creatorUid": "bob"})"},
             // The coach of another organisation, and assignments outside the caller's organisation.
             Refused{"carol", "UnlistRoutine", R"({"id": "r1", "creatorUid": "carol"})"},
             Refused{"alice", "AssignUserToRoutine", R"({"routineId": "r1", "userId": "carol", "organizationId": "org1"})"},
             Refused{"alice", "AssignUserToRoutine", R"({"routineId": "r1", "userId": "bob", "organizationId": "org2"})"},
             Refused{"alice", "AssignUserToRoutine", R"({"routineId": "r1", "userId": "bob", "organizationId": "org1",
                 "assignedBy": "coach"})"},
             Refused{"alice", "AssignUserToRoutine", R"({"routineId": "missing", "userId": "bob", "organizationId": "org1"})"},
             Refused{"", "DeleteRoutine", R"({"id": "r1", "creatorUid": ""})"},
         }) {
        EXPECT_EQ(refusal(r.uid, r.operation, Json::parse(r.variables)), "permission-denied") << r.uid << " " << r.operation << " " << r.variables;
    }
    EXPECT_EQ(stored("r1"), before);
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "routineExercises")"), 1) << "no exercise row was added";
    EXPECT_NE(messageOf("bob", "DeleteRoutine", {{"id", "r1"}, {"creatorUid", "bob"}}).find("may not change"), std::string::npos);

    // A routine nobody has is no refusal, just nothing changed.
    EXPECT_EQ(run("bob", "DeleteRoutine", {{"id", "missing"}, {"creatorUid", "bob"}}), Json::parse(R"({"routine_delete": null})"));
    // The coach of its organisation unlists it, an administrator deletes it with its rows.
    now += 5000;
    EXPECT_EQ(run("coach", "UnlistRoutine", {{"id", "r1"}, {"creatorUid", "coach"}}), Json::parse(R"({"routine_update": {"id": "r1"}})"));
    const Json unlisted = stored("r1")["routines"][0];
    EXPECT_EQ(unlisted["unlisted"], true);
    EXPECT_EQ(unlisted["updatedAt"], "2024-05-01T08:00:05.123Z");
    EXPECT_EQ(run("admin", "DeleteRoutine", {{"id", "r1"}, {"creatorUid", "admin"}}), Json::parse(R"({"routine_delete": {"id": "r1"}})"));
    EXPECT_EQ(stored("r1"), Json::parse(R"({"routines": []})"));
    EXPECT_EQ(countOf(R"(SELECT (SELECT COUNT(*) FROM "routineExercises") + (SELECT COUNT(*) FROM "routineAssignments"))"), 0);
}

TEST_F(RoutineWrites, ADatabaseOfTheFirstSchemaKeepsItsRoutinesAndAssignments)
{
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(kDropVersion6Tables);
        db.execute(R"sql(
            DROP TABLE "schedules";
            DROP TABLE "users";
            DROP TABLE "coachingLeads";
            DROP TABLE "clientActivities";
            ALTER TABLE "routines" DROP COLUMN "isProvisional";
            DROP TABLE "routineAssignments";
            CREATE TABLE "routineAssignments" ("routineId" TEXT NOT NULL REFERENCES "routines"(id) ON DELETE CASCADE,
                "userId" TEXT NOT NULL, "assignedBy" TEXT, "organizationId" TEXT, "createdAt" TEXT,
                PRIMARY KEY ("routineId", "userId"));
            INSERT INTO "routines" ("id", "name", "availability", "organizationId", "creatorUid")
                VALUES ('r1', 'Old', 'organization', 'org1', 'alice');
            INSERT INTO "routineAssignments" VALUES ('r1', 'bob', 'alice', 'org1', '2024-01-01T00:00:00.000Z');
            DROP TABLE "presetAssignments";
            CREATE TABLE "presetAssignments" ("presetId" TEXT NOT NULL REFERENCES "presets"(id) ON DELETE CASCADE,
                "userId" TEXT NOT NULL, "assignedBy" TEXT, "organizationId" TEXT, "createdAt" TEXT,
                PRIMARY KEY ("presetId", "userId"));
            PRAGMA user_version = 1;
        )sql");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    const Json assignments = run("alice", "GetRoutineAssignments", {{"routineId", "r1"}})["routineAssignments"];
    ASSERT_EQ(assignments.size(), 1u);
    EXPECT_EQ(assignments[0]["assignedAt"], "2024-01-01T00:00:00.000Z");
    EXPECT_EQ(assignments[0]["id"].get<std::string>().size(), 32u);
    EXPECT_EQ(run("alice", "AssignUserToRoutine", {{"routineId", "r1"}, {"userId", "bob"}, {"organizationId", "org1"}})
                  ["routineAssignment_insert"]["id"],
              assignments[0]["id"]);
    upsertRoutine("alice", "r1", {{"isProvisional", true}});
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "routines" WHERE "isProvisional" = 1)"), 1);
    // Later versions came along too.
    EXPECT_EQ(run("alice", "CountOrgSchedules", {{"organizationId", "org1"}}), Json::parse(R"({"schedules": [{"_count": 0}]})"));
}

} // namespace
} // namespace movara::backend::test_support
