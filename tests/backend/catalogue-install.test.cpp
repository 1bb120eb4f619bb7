#include "backend/catalogue/catalogue-install.h"
#include "relational-store-fixture.h"

#include <set>

namespace movara::backend::test_support {
namespace {

using catalogue::installCatalogue;

/// Two presets and two routines: a plain exercise, and a warm-up superset whose member renames its preset.
Json smallCatalogue(int64_t version)
{
    Json catalogue = Json::parse(R"({
      "presets": [
        {"id": "cat-squat", "name": "Squat", "description": "Sit down, stand up.", "isWeighted": true,
         "muscleGroups": ["Quadrizeps"], "equipment": ["Barbells"]},
        {"id": "cat-plank", "name": "Plank", "description": "Hold a line.", "isStatic": true, "muscleGroups": ["Abs"]}],
      "routines": [
        {"id": "cat-legs", "name": "Legs", "subtitle": "Squats", "workoutType": "SETS_AND_REPS", "exercises": [
          {"type": "BASE_EXERCISE", "id": "cat-legs-1", "presetId": "cat-squat", "sets": 3, "behavior": {"repRange": "5"}}]},
        {"id": "cat-core", "name": "Core", "workoutType": "SETS_AND_REPS", "exercises": [
          {"type": "SUPERSET_EXERCISE", "id": "cat-core-w", "name": "Warm-up", "isWarmup": true, "exercises": [
            {"type": "BASE_EXERCISE", "id": "cat-core-w1", "presetId": "cat-plank", "sets": 1, "name": "Short Plank"}]}]}]
    })");
    catalogue["version"] = version;
    return catalogue;
}

class CatalogueInstallTest : public RelationalStoreTest {
protected:
    Json routine(const std::string &uid, const std::string &id)
    {
        const Json rows = run(uid, "GetRoutineWithExercises", {{"id", id}})["routines"];
        return rows.empty() ? Json() : rows[0];
    }
    /// The routines of the library that the App's routine list shows.
    std::set<std::string> libraryIds(const std::string &uid)
    {
        std::set<std::string> ids;
        const Json page = run(uid, "ListRoutinesPaginated", {{"limit", 100}, {"offset", 0}});
        for (const Json &row : page["routines"])
            ids.insert(row["id"].get<std::string>());
        return ids;
    }
};

TEST_F(CatalogueInstallTest, EverySignedInUserReadsTheCatalogueAndNobodyChangesIt)
{
    ASSERT_TRUE(installCatalogue(*store, smallCatalogue(1)));

    for (const std::string uid : {"dave", "alice", "carol"}) {
        const Json legs = routine(uid, "cat-legs");
        ASSERT_FALSE(legs.is_null()) << uid;
        // The exercise carries what the App shows of its preset, and its own values where it sets them.
        const Json squat = legs["exercises"][0];
        EXPECT_EQ(squat["name"], "Squat");
        EXPECT_EQ(squat["presetId"], "cat-squat");
        EXPECT_EQ(squat["muscleGroups"], Json::array({"Quadrizeps"}));
        EXPECT_EQ(squat["behavior"]["repRange"], "5");
        EXPECT_FALSE(squat.contains("embeddingText"));
        EXPECT_EQ(legs["routineExercises_on_routine"].size(), 1u);
        EXPECT_EQ(routine(uid, "cat-core")["exercises"][0]["exercises"][0]["name"], "Short Plank");
    }
    EXPECT_EQ(refusal("", "GetRoutineWithExercises", {{"id", "cat-legs"}}), "permission-denied");
    EXPECT_EQ(refusal("dave", "UpsertPreset",
                      {{"id", "cat-squat"}, {"name", "Mine"}, {"embeddingText", "Mine"}, {"createdBy", "dave"}}),
              "permission-denied");
    EXPECT_EQ(refusal("coach", "DeleteRoutine", {{"id", "cat-legs"}, {"creatorUid", "coach"}}), "permission-denied");
    EXPECT_FALSE(routine("dave", "cat-legs").is_null());
}

TEST_F(CatalogueInstallTest, InstallsOncePerVersionAndUpgradesWithoutTouchingUsersRows)
{
    ASSERT_TRUE(installCatalogue(*store, smallCatalogue(1)));
    EXPECT_FALSE(installCatalogue(*store, smallCatalogue(1))) << "the same version is installed once";
    run("dave", "UpsertRoutineWithEmbedding",
        {{"id", "daves"}, {"name", "Dave's"}, {"embeddingText", "Dave's"}, {"creatorUid", "dave"},
         {"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "d1"}, {"name", "Squat"}, {"presetId", "cat-squat"}}})}});

    Json next = smallCatalogue(2);
    next["presets"][0]["name"] = "Back Squat";
    next["routines"][0]["exercises"][0]["sets"] = 4;
    next["routines"].erase(1);
    next["presets"].erase(1);
    ASSERT_TRUE(installCatalogue(*store, next));

    EXPECT_EQ(libraryIds("dave"), (std::set<std::string>{"cat-legs"}));
    const Json legs = routine("dave", "cat-legs");
    EXPECT_EQ(legs["exercises"][0]["name"], "Back Squat");
    EXPECT_EQ(legs["exercises"][0]["sets"], 4);
    EXPECT_EQ(legs["routineExercises_on_routine"].size(), 1u);
    EXPECT_TRUE(run("dave", "GetPreset", {{"id", "cat-plank"}})["presets"].empty());
    EXPECT_EQ(routine("dave", "daves")["exercises"][0]["name"], "Squat") << "a user's copy is the user's";
    EXPECT_FALSE(installCatalogue(*store, smallCatalogue(1))) << "an older catalogue never replaces a newer one";
}

TEST_F(CatalogueInstallTest, AFaultyCatalogueLeavesTheStoreAsItWas)
{
    ASSERT_TRUE(installCatalogue(*store, smallCatalogue(1)));
    Json faulty = smallCatalogue(2);
    faulty["presets"][0]["name"] = "Renamed";
    faulty["routines"][1]["exercises"][0]["exercises"][0]["presetId"] = "cat-missing";
    EXPECT_EQ(errorCode([&] { installCatalogue(*store, faulty); }), "invalid-argument");

    EXPECT_EQ(run("dave", "GetPreset", {{"id", "cat-squat"}})["presets"][0]["name"], "Squat");
    EXPECT_TRUE(installCatalogue(*store, smallCatalogue(2))) << "version 2 was not recorded";
}

TEST_F(CatalogueInstallTest, AFollowAlongRoutineKeepsItsVideoChaptersAndOverlaysAndFindsItsClipOnTheMediaEndpoints)
{
    Json catalogue = smallCatalogue(1);
    catalogue["routines"].push_back(Json::parse(R"({
      "id": "cat-ride", "name": "Ride", "workoutType": "FOLLOW_ALONG", "exercises": [],
      "workoutVideo": {"videoId": "v1", "videoUrl": "stream/1001/v1/play_720p.mp4", "durationInSec": 90},
      "chapters": [{"id": "c1", "name": "Up", "startTimeInSec": 0}, {"id": "c2", "name": "Hold", "startTimeInSec": 20},
                   {"id": "c3", "name": "Down", "startTimeInSec": 70}],
      "overlays": [{"id": "o1", "type": "countdown", "startTimeInSec": 40, "durationInSec": 30}]})"));
    ASSERT_TRUE(installCatalogue(*store, catalogue));
    // A user's routine whose video lies elsewhere keeps its address.
    run("dave", "UpsertRoutineWithEmbedding",
        {{"id", "daves-ride"}, {"name", "Mine"}, {"embeddingText", "Mine"}, {"creatorUid", "dave"},
         {"extraData", {{"workoutVideo", {{"videoUrl", "https://videos.example/ride.mp4"}}}}}});

    const Json unresolved = routine("dave", "cat-ride")["extraData"];
    EXPECT_EQ(unresolved["workoutVideo"]["videoUrl"], "stream/1001/v1/play_720p.mp4")
        << "no endpoints listen yet: the path stays as stored";

    int asked = 0;
    store->setMediaAddress([&asked] {
        ++asked;
        return std::string("http://127.0.0.1:4100");
    });
    EXPECT_TRUE(routine("dave", "cat-legs").contains("id"));
    EXPECT_EQ(asked, 0) << "a routine without a video does not ask for the endpoints";
    const Json ride = routine("dave", "cat-ride");
    const Json extra = ride["extraData"];
    EXPECT_EQ(extra["workoutVideo"]["videoUrl"], "http://127.0.0.1:4100/stream/1001/v1/play_720p.mp4");
    EXPECT_EQ(extra["workoutVideo"]["durationInSec"], 90);
    EXPECT_EQ(extra["chapters"].size(), 3u);
    EXPECT_EQ(extra["chapters"][1]["name"], "Hold");
    EXPECT_EQ(extra["overlays"], catalogue["routines"][2]["overlays"]);
    EXPECT_EQ(ride["workoutType"], "FOLLOW_ALONG");
    EXPECT_EQ(run("alice", "GetRoutinesByIds", {{"ids", {"cat-ride"}}})["routines"][0]["extraData"]["workoutVideo"]["videoUrl"],
              "http://127.0.0.1:4100/stream/1001/v1/play_720p.mp4");
    EXPECT_EQ(routine("dave", "daves-ride")["extraData"]["workoutVideo"]["videoUrl"], "https://videos.example/ride.mp4");

    // A copy saved in the App carries this run's address; the next run listens on another port.
    run("dave", "UpsertRoutineWithEmbedding",
        {{"id", "daves-copy"}, {"name", "Copy"}, {"embeddingText", "Copy"}, {"creatorUid", "dave"}, {"extraData", extra}});
    store->setMediaAddress([] { return std::string("http://127.0.0.1:4200"); });
    EXPECT_EQ(routine("dave", "daves-copy")["extraData"]["workoutVideo"]["videoUrl"],
              "http://127.0.0.1:4200/stream/1001/v1/play_720p.mp4");
    EXPECT_EQ(routine("dave", "daves-copy")["extraData"]["chapters"], extra["chapters"]);
}

TEST_F(CatalogueInstallTest, TheCatalogueTemplatesAreEveryonesToReadByIdAndNobodysToChange)
{
    Json withTemplate = smallCatalogue(1);
    withTemplate["schedules"] = Json::parse(R"([{"id": "cat-base", "title": "Base Block", "templatePhases": [
        {"id": "cat-base-1", "title": "Base", "schedule": [{"routineId": "cat-legs"}, {}, {"routineId": "cat-core"}]}]}])");
    ASSERT_TRUE(installCatalogue(*store, withTemplate));
    const auto read = [this](const std::string &uid) {
        const Json rows = run(uid, "GetScheduleWithPhases", {{"id", "cat-base"}})["schedules"];
        return rows.empty() ? Json() : rows[0];
    };
    for (const std::string uid : {"dave", "alice", "carol", "coach2"}) {
        SCOPED_TRACE(uid);
        const Json row = read(uid);
        ASSERT_FALSE(row.is_null());
        EXPECT_EQ(row["title"], "Base Block");
        EXPECT_EQ(row["isTemplate"], true);
        EXPECT_TRUE(row.value("uid", Json()).is_null()) << "nobody's own";
        EXPECT_EQ(row["templatePhases"][0]["schedule"][2]["routineId"], "cat-core");
    }
    // Read by id only: no organisation's template lists fill with the catalogue's.
    const Json listed = run("coach", "ListTemplateSchedulesPaginated", {{"organizationId", "org1"}, {"limit", 50}, {"offset", 0}});
    EXPECT_TRUE(listed["schedules"].empty());

    const auto tryTo = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const BackendError &) {
        }
    };
    tryTo([&] {
        run("coach", "UpsertSchedule", {{"id", "cat-base"}, {"title", "Taken"}, {"creatorUid", "coach"}, {"organizationId", "org1"},
                                        {"isTemplate", true}});
    });
    tryTo([&] { run("coach", "DeleteSchedule", {{"id", "cat-base"}, {"creatorUid", "coach"}}); });
    tryTo([&] { run("dave", "DeleteSchedule", {{"id", "cat-base"}, {"creatorUid", catalogue::kCatalogueOwnerUid}}); });
    EXPECT_EQ(read("alice")["title"], "Base Block") << "nobody changed or deleted it";

    ASSERT_TRUE(installCatalogue(*store, smallCatalogue(2)));
    EXPECT_TRUE(read("alice").is_null()) << "a template the new version dropped goes";
}

TEST_F(CatalogueInstallTest, TheBuiltInCatalogueInstallsAndCoversEveryPlanKind)
{
    const Json builtIn = Json::parse(catalogue::builtInCatalogueText());
    ASSERT_TRUE(installCatalogue(*store, builtIn));
    EXPECT_GE(builtIn["presets"].size(), 30u);

    std::set<std::string> kinds;
    bool hasWarmup = false;
    for (const Json &listed : builtIn["routines"]) {
        const Json stored = routine("dave", listed["id"]);
        ASSERT_FALSE(stored.is_null()) << listed["id"];
        for (const Json &exercise : stored["exercises"]) {
            kinds.insert(exercise["type"]);
            hasWarmup = hasWarmup || exercise.value("isWarmup", false);
            for (const Json &member : exercise.value("exercises", Json::array()))
                EXPECT_FALSE(member.value("muscleGroups", Json::array()).empty()) << member["id"];
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"BASE_EXERCISE", "SUPERSET_EXERCISE", "ALTERNATIVES_EXERCISE", "EMOM_TYPE",
                                            "TIME_CHALLENGE_TYPE", "REP_CHALLENGE_TYPE"}));
    EXPECT_TRUE(hasWarmup);
    // The shipped programs' templates: two phases each, over the catalogue's own routines, every one of them
    // read by a user of no organisation.
    std::set<std::string> routineIds, scheduleIds, used;
    for (const Json &listed : builtIn["routines"])
        routineIds.insert(listed["id"].get<std::string>());
    for (const Json &listed : builtIn["schedules"]) {
        const Json rows = run("dave", "GetScheduleWithPhases", {{"id", listed["id"]}})["schedules"];
        ASSERT_EQ(rows.size(), 1u) << listed["id"];
        ASSERT_EQ(rows[0]["templatePhases"].size(), 2u) << listed["id"];
        for (const Json &phase : rows[0]["templatePhases"])
            for (const Json &day : phase["schedule"])
                if (day.contains("routineId")) {
                    EXPECT_TRUE(routineIds.count(day["routineId"].get<std::string>())) << day["routineId"];
                    used.insert(day["routineId"].get<std::string>());
                }
        scheduleIds.insert(listed["id"].get<std::string>());
    }
    EXPECT_GE(used.size(), 6u) << "the templates use the six strength routines";
    ASSERT_EQ(builtIn["programs"].size(), 2u);
    for (const Json &program : builtIn["programs"])
        for (const Json &id : program["scheduleIds"])
            EXPECT_TRUE(scheduleIds.count(id.get<std::string>())) << id;
}

TEST_F(CatalogueInstallTest, ExampleRoutinesBecomeTheOrganisationsOwnOnceAndLeaveTheCatalogueAlone)
{
    const Json small = smallCatalogue(1);
    ASSERT_TRUE(installCatalogue(*store, small));
    std::vector<double> shares;
    EXPECT_EQ(catalogue::copyExampleRoutines(*store, small, "org1", "coach", [&](double share) { shares.push_back(share); }),
              2u);
    EXPECT_EQ(shares, (std::vector<double>{0.5, 1.0}));

    const Json copy = routine("coach", "org1-cat-legs");
    ASSERT_FALSE(copy.is_null()) << "the organisation's coach reads its copy";
    EXPECT_EQ(copy["organizationId"], "org1");
    EXPECT_EQ(copy["creatorUid"], "coach");
    EXPECT_EQ(copy["exercises"][0]["name"], "Squat");
    EXPECT_EQ(copy["routineExercises_on_routine"].size(), 1u);
    EXPECT_TRUE(routine("alice", "org1-cat-legs").is_null()) << "a coach's library, until assigned to a client";
    EXPECT_TRUE(routine("carol", "org1-cat-legs").is_null()) << "another organisation does not see it";
    EXPECT_EQ(routine("dave", "cat-legs")["routineExercises_on_routine"].size(), 1u) << "the catalogue's row stays";

    const auto before = libraryIds("coach");
    catalogue::copyExampleRoutines(*store, small, "org1", "coach");
    EXPECT_EQ(libraryIds("coach"), before) << "a second run writes the same rows";
    EXPECT_EQ(routine("coach", "org1-cat-core")["routineExercises_on_routine"].size(), 1u);
}

TEST_F(CatalogueInstallTest, AnOrganisationsLibraryListsACopiedCatalogueRoutineOnceAsItsCopy)
{
    const Json small = smallCatalogue(1);
    ASSERT_TRUE(installCatalogue(*store, small));
    const auto library = [&](const std::string &uid, const std::string &organization, const std::string &list) {
        Json variables = Json::object();
        variables["limit"] = 100;
        variables["offset"] = 0;
        variables["organizationId"] = organization;
        if (list == "SearchRoutinesPaginated")
            variables["searchQuery"] = "%%";
        const Json page = run(uid, list, variables);
        std::set<std::string> ids;
        for (const Json &row : page["routines"])
            ids.insert(row["id"].get<std::string>());
        return ids;
    };
    const auto count = [&](const std::string &uid, const std::string &organization) {
        return run(uid, "CountRoutines", {{"organizationId", organization}})["routines"][0]["_count"];
    };
    EXPECT_EQ(library("coach", "org1", "ListRoutinesPaginated"), (std::set<std::string>{"cat-legs", "cat-core"}))
        << "before the copy the catalogue's own rows";

    catalogue::copyExampleRoutines(*store, small, "org1", "coach");
    for (const char *list : {"ListRoutinesPaginated", "SearchRoutinesPaginated"})
        EXPECT_EQ(library("coach", "org1", list), (std::set<std::string>{"org1-cat-legs", "org1-cat-core"}))
            << list << ": each workout once, as the organisation's copy";
    EXPECT_EQ(count("coach", "org1"), 2);
    EXPECT_EQ(library("alice", "org1", "ListRoutinesPaginated"), (std::set<std::string>{"cat-legs", "cat-core"}))
        << "a member who may not read the coach's copies keeps the catalogue's rows";
    EXPECT_EQ(library("carol", "org2", "ListRoutinesPaginated"), (std::set<std::string>{"cat-legs", "cat-core"}))
        << "another organisation keeps the catalogue's rows";
}

// The records name the shipped pictures by the address the media endpoints answer at in this run, as an
// uploaded picture's record names it; a run on another port writes the same version again.
TEST_F(CatalogueInstallTest, ShippedPicturesAreNamedByTheMediaEndpointsAddressOfTheRunThatInstalledThem)
{
    Json pictured = smallCatalogue(1);
    pictured["presets"][0].update({{"previewType", "video"},
                                   {"previewUrl", "stream/1001/clip-squat/play_720p.mp4"},
                                   {"thumbnailUrl", "cdn/catalogue/exercises/squat.jpg"}});
    pictured["presets"][1].update({{"previewType", "image"}, {"previewUrl", "https://pictures.example/plank.jpg"}});
    pictured["routines"][0]["thumbnailUrl"] = "cdn/catalogue/routines/legs.jpg";
    std::string base = "http://127.0.0.1:4100";
    store->setMediaAddress([&base] { return base; });

    ASSERT_TRUE(installCatalogue(*store, pictured));
    const auto expectAddressesOf = [&](const std::string &uid, const std::string &at) {
        SCOPED_TRACE(uid + " at " + at);
        const Json squat = run(uid, "GetPreset", {{"id", "cat-squat"}})["presets"][0];
        EXPECT_EQ(squat["previewUrl"], at + "/stream/1001/clip-squat/play_720p.mp4");
        EXPECT_EQ(squat["thumbnailUrl"], at + "/cdn/catalogue/exercises/squat.jpg");
        const Json legs = routine(uid, "cat-legs");
        EXPECT_EQ(legs["thumbnailUrl"], at + "/cdn/catalogue/routines/legs.jpg");
        EXPECT_EQ(legs["exercises"][0]["thumbnailUrl"], at + "/cdn/catalogue/exercises/squat.jpg")
            << "a routine's exercise shows its preset's picture";
        EXPECT_EQ(run(uid, "GetPreset", {{"id", "cat-plank"}})["presets"][0]["previewUrl"], "https://pictures.example/plank.jpg")
            << "an address elsewhere stays as it is";
    };
    expectAddressesOf("dave", base);
    EXPECT_FALSE(installCatalogue(*store, pictured)) << "the same version at the same address is installed once";

    base = "http://127.0.0.1:4200";
    EXPECT_TRUE(installCatalogue(*store, pictured)) << "another port names the pictures anew";
    expectAddressesOf("alice", base);
    EXPECT_FALSE(installCatalogue(*store, pictured));

    // An organisation's copies name them as the catalogue's rows do.
    catalogue::copyExamplePresets(*store, pictured, "org1", "coach");
    catalogue::copyExampleRoutines(*store, pictured, "org1", "coach");
    EXPECT_EQ(run("coach", "GetPreset", {{"id", "org1-cat-squat"}})["presets"][0]["thumbnailUrl"],
              base + "/cdn/catalogue/exercises/squat.jpg");
    EXPECT_EQ(routine("coach", "org1-cat-legs")["thumbnailUrl"], base + "/cdn/catalogue/routines/legs.jpg");
}

} // namespace
} // namespace movara::backend::test_support
