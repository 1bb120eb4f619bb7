#include "relational-store-fixture.h"

#include "backend/sqlite-database.h"

namespace movara::backend::test_support {
namespace {

/// alice's private preset "p1" of org1.
class PresetAssignments : public RelationalStoreTest {
protected:
    void SetUp() override
    {
        RelationalStoreTest::SetUp();
        upsertPreset("alice", "p1", "Dip", {{"organizationId", "org1"}, {"availability", "private"}});
    }

    Json assign(const std::string &uid, const std::string &user, Json extra = Json::object())
    {
        Json variables{{"presetId", "p1"}, {"userId", user}, {"organizationId", "org1"}};
        variables.update(extra);
        return run(uid, "AssignUserToPreset", variables);
    }

    Json assignments(const std::string &uid = "alice") { return run(uid, "GetPresetAssignments", {{"presetId", "p1"}})["presetAssignments"]; }

    int64_t countOf(const std::string &sql)
    {
        SqliteDatabase db(fileName());
        SqliteStatement statement(db, sql);
        statement.step();
        return statement.integer(0);
    }
};

TEST_F(PresetAssignments, AnAssignmentIsARowOfItsOwnThatASecondAssignmentKeeps)
{
    const Json key = assign("alice", "bob", {{"assignedBy", "alice"}})["presetAssignment_insert"];
    ASSERT_EQ(key["id"].get<std::string>().size(), 32u);
    EXPECT_EQ(assignments(), Json::parse(R"([{"id": ")" + key["id"].get<std::string>()
                                         + R"(", "userId": "bob", "organizationId": "org1",
                                               "assignedAt": "2024-05-01T08:00:00.123Z", "assignedBy": "alice"}])"));
    // The assigned user now reads the private preset and its assignment rows.
    EXPECT_EQ(run("bob", "GetPreset", {{"id", "p1"}})["presets"].size(), 1u);
    EXPECT_EQ(assignments("bob").size(), 1u);
    EXPECT_TRUE(assignments("carol").empty()) << "outsiders read no rows";

    now += 1000;
    EXPECT_EQ(assign("coach", "bob")["presetAssignment_insert"], key) << "the same pair answers the existing row's key";
    EXPECT_EQ(assignments()[0]["assignedAt"], "2024-05-01T08:00:00.123Z");
    EXPECT_EQ(run("alice", "UnassignUserFromPreset", {{"presetId", "p1"}, {"userId", "bob"}}),
              Json::parse(R"({"presetAssignment_deleteMany": 1})"));
    EXPECT_EQ(run("alice", "UnassignUserFromPreset", {{"presetId", "p1"}, {"userId", "bob"}}),
              Json::parse(R"({"presetAssignment_deleteMany": 0})"));
    EXPECT_TRUE(assignments().empty());
}

TEST_F(PresetAssignments, OnlyWhoMayChangeThePresetAssignsUnassignsOrDeletesIt)
{
    assign("alice", "bob");
    struct Case {
        const char *uid;
        const char *operation;
        Json variables;
    };
    // bob is a member but neither the creator nor a coach; carol is of another organisation.
    for (const Case &c : {Case{"bob", "AssignUserToPreset", {{"presetId", "p1"}, {"userId", "alice"}, {"organizationId", "org1"}}},
                          Case{"bob", "UnassignUserFromPreset", {{"presetId", "p1"}, {"userId", "bob"}}},
                          Case{"carol", "UnassignUserFromPreset", {{"presetId", "p1"}, {"userId", "bob"}}},
                          Case{"carol", "DeletePreset", {{"id", "p1"}}},
                          // Identity and organisation come from the session.
                          Case{"alice", "AssignUserToPreset",
                               {{"presetId", "p1"}, {"userId", "alice"}, {"organizationId", "org1"}, {"assignedBy", "bob"}}},
                          Case{"alice", "AssignUserToPreset", {{"presetId", "p1"}, {"userId", "alice"}, {"organizationId", "org2"}}},
                          Case{"alice", "AssignUserToPreset", {{"presetId", "p1"}, {"userId", "carol"}, {"organizationId", "org1"}}}})
        EXPECT_EQ(refusal(c.uid, c.operation, c.variables), "permission-denied") << c.uid << " " << c.operation << " " << c.variables.dump();
    ASSERT_EQ(assignments().size(), 1u);
    EXPECT_EQ(assignments()[0]["userId"], "bob");
    EXPECT_EQ(run("alice", "GetPreset", {{"id", "p1"}})["presets"].size(), 1u);
}

TEST_F(PresetAssignments, DeletingAPresetRemovesItsAssignments)
{
    assign("alice", "bob");
    assign("coach", "coach");
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "presetAssignments")"), 2);
    EXPECT_EQ(run("alice", "DeletePreset", {{"id", "p1"}}), Json::parse(R"({"preset_delete": {"id": "p1"}})"));
    store.reset();
    EXPECT_EQ(countOf(R"(SELECT COUNT(*) FROM "presetAssignments")"), 0);
}

TEST_F(PresetAssignments, ADatabaseOfTheThirdSchemaKeepsItsPresetAssignments)
{
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(kDropVersion6Tables);
        db.execute(R"sql(
            DROP TABLE "users";
            DROP TABLE "coachingLeads";
            DROP TABLE "clientActivities";
            DROP TABLE "presetAssignments";
            CREATE TABLE "presetAssignments" ("presetId" TEXT NOT NULL REFERENCES "presets"(id) ON DELETE CASCADE,
                "userId" TEXT NOT NULL, "assignedBy" TEXT, "organizationId" TEXT, "createdAt" TEXT,
                PRIMARY KEY ("presetId", "userId"));
            CREATE INDEX "presetAssignmentsByUser" ON "presetAssignments"("userId");
            INSERT INTO "presetAssignments" VALUES ('p1', 'bob', 'alice', 'org1', '2024-01-01T00:00:00.000Z');
            PRAGMA user_version = 3;
        )sql");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    const Json rows = assignments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["assignedAt"], "2024-01-01T00:00:00.000Z");
    EXPECT_EQ(rows[0]["id"].get<std::string>().size(), 32u);
    EXPECT_EQ(assign("alice", "bob")["presetAssignment_insert"]["id"], rows[0]["id"]);
    EXPECT_EQ(run("bob", "GetPreset", {{"id", "p1"}})["presets"][0]["presetAssignments_on_preset"],
              Json::parse(R"([{"userId": "bob"}])"));
    store.reset();
    EXPECT_EQ(countOf("PRAGMA user_version"), dataconnect::RelationalStore::kSchemaVersion);
}

} // namespace
} // namespace movara::backend::test_support
