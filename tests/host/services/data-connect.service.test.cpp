#include "backend-services-fixture.h"

#include "backend/sqlite-database.h"
#include "generated/dataconnect/count_presets_search.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/delete_exercise_template.h"
#include "generated/dataconnect/get_exercise_template.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/get_presets_by_ids.h"
#include "generated/dataconnect/get_routine_with_exercises.h"
#include "generated/dataconnect/list_exercise_templates_paginated.h"
#include "generated/dataconnect/search_presets_paginated.h"
#include "generated/dataconnect/upsert_exercise_template.h"
#include "generated/dataconnect/upsert_preset.h"
#include "generated/dataconnect/archive_user.h"
#include "generated/dataconnect/count_client_activities.h"
#include "generated/dataconnect/count_users.h"
#include "generated/dataconnect/list_archived_users_paginated.h"
#include "generated/dataconnect/list_client_activities_paginated.h"
#include "generated/dataconnect/list_users_paginated.h"
#include "host/services/data-connect/data-connect.service.h"
#include "sdk/service-channel.h"

using namespace movara;
using namespace movara::dataconnect;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

/// The generated client over the channel to the host's relational service, as the App runs it. "alice" and
/// "bob" coach in organisation "org1", "carol" in "org2".
class DataConnectServiceTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        DataConnect::setTransport(&transport);
        backend.postToWorker([this] {
            for (const auto &[uid, organization] : {std::pair{"alice", "org1"}, {"bob", "org1"}, {"carol", "org2"}})
                backend.documents().commitAsServer(
                    {{backend::DocumentWrite::Kind::set, std::string("Users/") + uid, {{"organizationId", organization}}}});
        });
        signIn("alice");
    }
    void TearDown() override { DataConnect::setTransport(nullptr); }

    void signIn(const std::string &uid) { backend.setCurrentUid(uid); }

    std::shared_ptr<host::DataConnectService> service = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel channel{appMessenger, ChannelTransport::kChannel};
    ChannelTransport transport{channel};
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(DataConnectServiceTest, PresetsAreWrittenSearchedAndReadThroughTheChannel)
{
    const auto written = settled(connector.upsertPreset("p1", "Push-Up", "Push-Up chest", "alice")
                                     .organizationId("org1")
                                     .muscleGroups(std::vector<std::string>{"Chest", "Triceps"})
                                     .progressions(Json::array({Json{{"level", 1}}}))
                                     .isAiGenerated(false)
                                     .execute());
    EXPECT_EQ(written.data.preset_upsert.id, "p1");
    settled(connector.upsertPreset("p2", "Squat", "Squat", "alice").execute());

    signIn("bob");
    const auto read = settled(connector.getPreset("p1").userId("bob").organizationId("org1").execute());
    ASSERT_EQ(read.data.presets.size(), 1u);
    const auto &preset = read.data.presets[0];
    EXPECT_EQ(preset.muscleGroups, (std::vector<std::string>{"Chest", "Triceps"}));
    EXPECT_EQ(preset.progressions, Json::array({Json{{"level", 1}}}));
    EXPECT_EQ(preset.createdBy, "alice");
    EXPECT_TRUE(preset.createdAt);
    EXPECT_TRUE(preset.presetAssignments_on_preset.empty());

    const auto page = settled(connector.searchPresetsPaginated("%push%", "%push%", 20, 0)
                                  .orderByIsProgression(OrderDirection::ASC)
                                  .orderByName(OrderDirection::ASC)
                                  .execute());
    ASSERT_EQ(page.data.presets.size(), 1u);
    EXPECT_EQ(page.data.presets[0].name, "Push-Up");
    EXPECT_EQ(settled(connector.countPresetsSearch("%push%", "%push%").execute()).data.presets.at(0)._count, 1);
}

TEST_F(DataConnectServiceTest, SeveralPresetsComeInOneReadWithWhatTheCallerMaySee)
{
    settled(connector.upsertPreset("p1", "Push-Up", "Push-Up", "alice").organizationId("org1").execute());
    signIn("carol");
    settled(connector.upsertPreset("c1", "Row", "Row", "carol").organizationId("org2").availability("private").execute());

    signIn("bob");
    const auto read = settled(
        connector.getPresetsByIds({"c1", "missing", "p1"}).userId("bob").organizationId("org1").execute());
    ASSERT_EQ(read.data.presets.size(), 1u) << "neither the missing preset nor another organisation's private one";
    EXPECT_EQ(read.data.presets[0].id, "p1");
    EXPECT_EQ(read.data.presets[0].createdBy, "alice");
    signIn("carol");
    const auto own = settled(connector.getPresetsByIds({"c1", "p1"}).execute());
    ASSERT_EQ(own.data.presets.size(), 1u) << "her own private preset, not the other organisation's";
    EXPECT_EQ(own.data.presets[0].id, "c1");
    EXPECT_EQ(failureCode(connector.getPresetsByIds({"p1"}).userId("alice").execute()), "permission-denied");
}

TEST_F(DataConnectServiceTest, AnotherUsersIdentityIsRefused)
{
    EXPECT_EQ(movara::test_support::failureOf<OperationError>(connector.getPreset("p1").userId("bob").execute()).code(),
              "permission-denied");
    EXPECT_EQ(failureCode(connector.upsertPreset("p1", "Dip", "Dip", "bob").execute()), "permission-denied");
    EXPECT_EQ(failureCode(connector.getPreset("p1").userId("carol").execute()), "permission-denied");
    EXPECT_EQ(failureCode(connector.upsertExerciseTemplate("t1", "Row", "BASE_EXERCISE", "org2").execute()),
              "permission-denied");
    signIn("");
    EXPECT_EQ(failureCode(connector.getPreset("p1").execute()), "permission-denied");
    // A request out of step with the catalog never reaches the store.
    EXPECT_EQ(failureCode(channel.call("execute", Json{{"operation", "UpsertPreset"}, {"kind", "query"},
                                                      {"variables", "{}"}})),
              "invalid-argument");
    EXPECT_EQ(failureCode(channel.call("execute", Json{{"operation", "Nope"}, {"kind", "query"}, {"variables", "{}"}})),
              "invalid-argument");
    EXPECT_EQ(failureCode(channel.call("execute", Json{{"operation", "GetPreset"}, {"kind", "query"}, {"variables", "{"}})),
              "invalid-argument");
    const std::string deep = "{\"id\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_EQ(failureCode(channel.call("execute", Json{{"operation", "GetPreset"}, {"kind", "query"}, {"variables", deep}})),
              "invalid-argument");
}

TEST_F(DataConnectServiceTest, ExerciseTemplatesRoundTripWithinTheOrganisation)
{
    const Json data{{"type", "SUPERSET_EXERCISE"}, {"exercises", Json::array()}};
    auto save = connector.upsertExerciseTemplate("t1", "Pair", "SUPERSET_EXERCISE", "org1");
    save.nameLocalized(std::nullopt).presetId(std::nullopt).phaseIds(std::vector<std::string>{}).data(data).createdBy("alice");
    settled(save.execute());

    signIn("bob");
    const auto got = settled(connector.getExerciseTemplate("t1").execute());
    ASSERT_TRUE(got.data.exerciseTemplate);
    EXPECT_EQ(got.data.exerciseTemplate->data, data);
    EXPECT_EQ(got.data.exerciseTemplate->phaseIds, std::vector<std::string>{});
    EXPECT_FALSE(got.data.exerciseTemplate->presetId);
    const auto page = settled(connector.listExerciseTemplatesPaginated("org1", 10, 0).orderByCreatedAt(OrderDirection::DESC).execute());
    EXPECT_EQ(page.data.exerciseTemplates.size(), 1u);

    signIn("carol");
    EXPECT_FALSE(settled(connector.getExerciseTemplate("t1").execute()).data.exerciseTemplate);
    EXPECT_FALSE(settled(connector.deleteExerciseTemplate("t1").execute()).data.exerciseTemplate_delete);
    signIn("bob");
    EXPECT_FALSE(settled(connector.deleteExerciseTemplate("t1").execute()).data.exerciseTemplate_delete)
        << "only the organisation's coaches remove a template from its library";
    backend.postToWorker([this] {
        backend.documents().commitAsServer(
            {{backend::DocumentWrite::Kind::set, "Users/bob", {{"organizationId", "org1"}, {"isCoach", true}}}});
    });
    const auto removed = settled(connector.deleteExerciseTemplate("t1").execute()).data.exerciseTemplate_delete;
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->id, "t1");
}

TEST_F(DataConnectServiceTest, RoutineByIdComesWithItsExerciseRows)
{
    // Routines are written by operations still to come: put one in place beside the running store.
    settled(connector.getPreset("none").execute());
    {
        backend::SqliteDatabase db(dir.filePath("relational.sqlite").toStdString());
        db.execute(R"sql(
            INSERT INTO "routines" ("id", "name", "creatorUid", "isAdjustable", "createdAt")
                VALUES ('r1', 'Upper', 'alice', 1, '2024-05-01T08:00:00.123Z');
            INSERT INTO "routineExercises" ("id", "routineId", "orderIndex", "exerciseType", "name", "sets")
                VALUES ('e1', 'r1', 0, 'BASE_EXERCISE', 'Row', 3);
        )sql");
    }
    const auto result = settled(connector.getRoutineWithExercises("r1").userId("alice").organizationId(std::nullopt).execute());
    ASSERT_EQ(result.data.routines.size(), 1u);
    const auto &routine = result.data.routines[0];
    EXPECT_EQ(routine.isAdjustable, true);
    EXPECT_EQ(routine.createdAt, (Timestamp{1714550400, 123000000}));
    ASSERT_EQ(routine.routineExercises_on_routine.size(), 1u);
    EXPECT_EQ(routine.routineExercises_on_routine[0].sets, 3);
    EXPECT_TRUE(routine.routineAssignments_on_routine.empty());
}

/// The member rows follow the user documents: written in the same commit, archived with the document.
TEST_F(DataConnectServiceTest, MembersAndTheirActivitiesFollowTheDocumentsTheyComeFrom)
{
    serverSet("Users/coach", {{"organizationId", "org1"}, {"isCoach", true}, {"username", "Coach"}});
    serverSet("Users/alice", {{"username", "Alice"}});
    serverSet("Users/bob", {{"username", "Bob"}});
    serverSet("Users/coach2", {{"organizationId", "org2"}, {"isCoach", true}});
    signIn("coach");
    const auto names = [this](auto builder) {
        std::vector<std::string> ids;
        for (const auto &user : settled(builder.execute()).data.users)
            ids.push_back(user.id);
        return ids;
    };
    EXPECT_EQ(names(connector.listUsersPaginated("org1", 10, 0)), (std::vector<std::string>{"alice", "bob"}));

    // Archived through the operation: the user document carries the mark, so a later change of the document
    // keeps the member archived.
    EXPECT_EQ(settled(connector.archiveUser("bob").execute()).data.user_update->id, "bob");
    serverSet("Users/bob", {{"username", "Bobby"}});
    EXPECT_EQ(names(connector.listUsersPaginated("org1", 10, 0)), std::vector<std::string>{"alice"});
    EXPECT_EQ(names(connector.listArchivedUsersPaginated("org1", 10, 0)), std::vector<std::string>{"bob"});
    // Restored through the document, as the coach's page marks it.
    serverSet("Users/bob", {{"isArchived", false}});
    EXPECT_EQ(settled(connector.countUsers("org1").execute()).data.users.at(0)._count, 2);
    // A member who leaves the organisation leaves its lists.
    serverSet("Users/alice", {{"organizationId", "org2"}});
    EXPECT_EQ(settled(connector.countUsers("org1").execute()).data.users.at(0)._count, 1);

    serverSet("UserEvents/e1", {{"uid", "bob"}, {"type", "workout.finished"}, {"date", 1714550400000},
                                {"data", {{"workout", {{"id", "w1"}}}}}});
    const auto feed = settled(connector.listClientActivitiesPaginated("org1", 0).execute()).data.clientActivities;
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].activityType, "workout_completed");
    EXPECT_EQ(feed[0].workoutId, "w1");
    signIn("coach2");
    EXPECT_EQ(settled(connector.countClientActivities("org2").execute()).data.clientActivities.at(0)._count, 0);
    EXPECT_EQ(failureCode(connector.countClientActivities("org1").execute()), "permission-denied");
}

} // namespace
