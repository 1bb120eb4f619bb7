#include "blocs/exercise-entry.state.h"
#include "blocs/exercise-status.state.h"
#include "blocs/preset-status.jobs.h"

#include "api/backend-clients.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"
#include "utils/logging.h"
#include "utils/personal-records-utils.h"
#include "utils/when-done.h"

#include "app/api/fake-services.h"
#include "signed-in-fixture.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A performed base exercise of the preset, as the finish logs it.
Json performed(const std::string &id, const std::string &presetId, const Json &sets, const Json &extra = Json::object())
{
    Json exercise = {{"type", "BASE_EXERCISE"}, {"id", id}, {"name", id}, {"presetId", presetId},
                     {"exerciseStatusId", id}, {"isWeighted", true}, {"sets", sets}};
    exercise.update(extra);
    return exercise;
}

Json set(const std::string &id, double reps, double weight, int64_t at)
{
    return {{"id", id}, {"reps", reps}, {"weight", weight}, {"weightUnit", "kg"}, {"timestamp", at}};
}

Workout finishedWorkoutOf(const std::string &id, const Json &exercises, int64_t finishedAt = 5000)
{
    return Workout::fromJson({{"id", id}, {"name", "Legs"}, {"finishedAt", finishedAt}, {"exercises", exercises}});
}

class ExerciseStatusTest : public SignedInTest {
protected:
    ExerciseStatusState::Instance::Scope statuses{std::make_unique<ExerciseStatusState>()};
    ExerciseEntryState::Instance::Scope entries{std::make_unique<ExerciseEntryState>()};
    // The analytics events reach a scripted service in place of the real ones.
    FakeServices analytics{{"hosted"}, [](const std::string &, const std::string &, const Json &) { return Json(); }};
    ServiceChannel hosted{analytics.app, "hosted"};
    BackendClients previousClients = backendClients();
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        backendClients().productAnalytics = nullptr;
        backendClients().sessionAnalytics = nullptr;
        backendClients().crashReporting = nullptr;
        backendClients().hostedAnalytics = &hosted;
    }
    void TearDown() override
    {
        backendClients() = previousClients;
        SignedInTest::TearDown();
    }

    ExerciseStatusState &holder() { return ExerciseStatusState::instance(); }

    void signInWithUser(const Json &user)
    {
        uid = signUpAccount("ann@example.com");
        serverSet("Users/" + uid, user);
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));
    }

    Json storedGroup(const std::string &presetId) { return stored("Users/" + uid + "/PresetStatuses/" + presetId); }

    /// The analytics events sent so far: name, then parameters.
    std::vector<Json> events()
    {
        drainEvents();
        std::vector<Json> out;
        for (const Json &call : analytics.calls) {
            if (call["method"] == "logEvent")
                out.push_back(call["arguments"]);
        }
        return out;
    }
};

} // namespace

TEST_F(ExerciseStatusTest, CacheAnswersWithoutAUidAndFillsFromTheStoreWithOne)
{
    signInWithUser({{"email", "ann@example.com"}});
    serverSet("Users/" + uid + "/PresetStatuses/squat",
              {{"id", "squat"}, {"exerciseStatuses", {{"slot", {{"id", "slot"}, {"selectedProgressionId", "p2"}}}}}});

    EXPECT_FALSE(settled(holder().getPresetStatus("squat")));
    const auto fetched = settled(holder().getPresetStatus("squat", uid));
    ASSERT_TRUE(fetched);
    // The uid given is the signed-in one: the same cache answers calls without a uid from now on.
    ASSERT_NE(holder().getPresetStatusLocal("squat"), nullptr);
    EXPECT_EQ(&holder().statusesFor(uid), &holder().presetStatuses());

    auto exercise = BaseExerciseWorkout::fromJson(performed("slot", "squat", Json::array()));
    EXPECT_EQ(holder().getExerciseStatusForExerciseLocal(exercise)->selectedProgressionId, "p2");
    const auto own = BaseExerciseWorkout::fromJson({{"id", "squat"}, {"name", "no preset"}, {"sets", Json::array()}});
    EXPECT_TRUE(holder().getExerciseStatusForExerciseLocal(own)) << "looked up under its own id";

    // Another athlete's groups are theirs: the refused read fails the lookup and caches nothing.
    failureOf<std::exception>(holder().getPresetStatus("squat", std::string("someone-else")));
    EXPECT_TRUE(holder().statusesFor(std::string("someone-else")).empty());
}

TEST_F(ExerciseStatusTest, FinishedWorkoutUpdatesStatusesAndRecordsOfSharedPresetsWithACodeCache)
{
    signInWithUser({{"email", "ann@example.com"}});
    serverSet("Users/" + uid + "/PresetStatuses/squat",
              {{"id", "squat"}, {"exerciseStatuses", {{"old", {{"id", "old"}}}}}});
    const Workout workout = finishedWorkoutOf(
        "w1", Json::array({performed("front", "squat", Json::array({set("a", 5, 100, 10)})),
                           performed("back", "squat", Json::array({set("b", 3, 120, 20)})),
                           performed("warm", "squat", Json::array({set("c", 9, 300, 30)}), {{"isWarmup", true}}),
                           performed("idle", "row", Json::array({Json{{"id", "d"}}})),
                           performed("bench", "bench", Json::array({set("e", 8, 60, 40)}))}));

    ASSERT_TRUE(settled(updatePresetStatuses(workout)));
    Json squat = storedGroup("squat");
    ASSERT_TRUE(squat.is_object());
    EXPECT_TRUE(squat["exerciseStatuses"].contains("old"));
    EXPECT_TRUE(squat["exerciseStatuses"].contains("front")) << "the first update is not lost";
    EXPECT_TRUE(squat["exerciseStatuses"].contains("back"));
    EXPECT_FALSE(squat["exerciseStatuses"].contains("warm"));
    EXPECT_EQ(squat["personalRecords"]["maxWeight"]["value"], 120.0);
    EXPECT_EQ(squat["personalRecords"]["repsAtWeight"].size(), 2u) << "records of both exercises";
    EXPECT_EQ(squat["lastComputedKind"], "weighted");
    EXPECT_TRUE(stored("Users/" + uid + "/PresetStatuses/row").is_null()) << "nothing logged, nothing written";
    EXPECT_EQ(storedGroup("bench")["exerciseStatuses"]["bench"]["previousSets"][0]["weight"], 60.0);

    // The next workout starts with the weights of last time.
    Workout next = finishedWorkoutOf("w2", Json::array({performed("back", "squat", Json::array({Json{{"id", "x"}}, Json{{"id", "y"}}}))}));
    ExerciseStatusState::reset();
    ASSERT_TRUE(settled(applyExerciseStatusWeightToWorkout(next, &authState(), uid)));
    for (const ExerciseSet &planned : next.getCurrentBaseExercises().front()->sets) {
        EXPECT_EQ(planned.weight, 120.0);
        EXPECT_EQ(planned.weightUnit, "kg");
    }
}

TEST_F(ExerciseStatusTest, WithoutAUserNothingIsUpdated)
{
    const Workout workout = finishedWorkoutOf("w1", Json::array({performed("front", "squat", Json::array({set("a", 5, 100, 10)}))}));
    EXPECT_FALSE(settled(updatePresetStatuses(workout)));
    Workout copy = workout;
    EXPECT_FALSE(settled(applyExerciseStatusWeightToWorkout(copy, &authState())));
    EXPECT_TRUE(holder().statusesFor(std::nullopt).empty());
}

TEST_F(ExerciseStatusTest, EntriesAreReadOncePerAthlete)
{
    signInWithUser({{"email", "ann@example.com"}});
    const std::string path = "Users/" + uid + "/ExerciseEntries/";
    serverSet(path + "en1", performed("e1", "squat", Json::array({set("a", 5, 100, 10)})));
    serverSet(path + "en2", performed("e2", "squat", Json::array()));
    serverSet(path + "en3", performed("e3", "bench", Json::array()));
    int changes = 0;
    QObject::connect(&ExerciseEntryState::instance(), &ExerciseEntryState::entriesChanged, [&changes] { ++changes; });

    const auto list = settled(ExerciseEntryState::instance().fetchExerciseEntriesForPresetId(uid, "squat"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list[0].entryId, "en1");
    EXPECT_EQ(list[0].createdBy, uid);

    const auto third = settled(ExerciseEntryState::instance().fetchExerciseEntry(uid, "en3"));
    ASSERT_TRUE(third);
    EXPECT_EQ(changes, 2);
    serverSet(path + "en3", performed("changed", "bench", Json::array()));
    EXPECT_EQ(settled(ExerciseEntryState::instance().fetchExerciseEntry(uid, "en3"))->id, "e3") << "no second read";
    EXPECT_FALSE(settled(ExerciseEntryState::instance().fetchExerciseEntry(uid, "missing")));

    // Another athlete's entries are beyond this account: the refused read gives nothing and emits nothing.
    EXPECT_FALSE(settled(ExerciseEntryState::instance().fetchExerciseEntry("stranger", "en1")));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(settled(ExerciseEntryState::instance().fetchExerciseEntriesForPresetId("stranger", "squat")).empty());
}

TEST_F(ExerciseStatusTest, MigrationMovesOldStatusesOnceAndKeepsStoredGroups)
{
    signInWithUser({{"email", "ann@example.com"}});
    Json older = {{"id", "abcExerciseStatus1"}, {"previousSets", Json::array({{{"timestamp", 10}}})}};
    Json newer = {{"id", "abcExerciseStatus1"}, {"selectedProgressionId", "late"},
                        {"previousSets", Json::array({{{"timestamp", 20}}})}};
    serverSet("Users/" + uid + "/ExerciseStatusGroups/g1",
              {{"exerciseStatuses", {{"abcExerciseStatus1", older}, {"plain", {{"id", "plain"}}}}}, {"workoutHistory", Json::object()}});
    serverSet("Users/" + uid + "/ExerciseStatusGroups/g2",
              {{"exerciseStatuses", {{"abcExerciseStatus1", newer}}}, {"workoutHistory", Json::object()}});
    serverSet("Users/" + uid + "/PresetStatuses/abc",
              {{"id", "abc"}, {"exerciseStatuses", Json::object()}, {"personalRecords", {{"maxWeight", {{"value", 50}, {"metric", "weightKg"}, {"achievedAt", 1}}}}}});
    // A stored document without the key has not been migrated.
    ASSERT_FALSE(authState().user()->hasMigratedExerciseStatusGroup.has_value());

    settled(migratePresetStatuses());
    Json abc = storedGroup("abc");
    EXPECT_EQ(abc["exerciseStatuses"]["abcExerciseStatus1"]["selectedProgressionId"], "late");
    EXPECT_EQ(abc["personalRecords"]["maxWeight"]["value"], 50.0) << "the stored records survive";
    EXPECT_EQ(storedGroup("plain")["exerciseStatuses"]["plain"]["id"], "plain");
    EXPECT_EQ(stored("Users/" + uid)["hasMigratedExerciseStatusGroup"], true);

    // Once migrated, nothing is read or written again.
    serverSet("Users/" + uid + "/ExerciseStatusGroups/g3",
              {{"exerciseStatuses", {{"newKey", {{"id", "newKey"}}}}}, {"workoutHistory", Json::object()}});
    ASSERT_TRUE(waitUntil([&] { return authState().user()->hasMigratedExerciseStatusGroup == true; }));
    settled(migratePresetStatuses());
    EXPECT_TRUE(storedGroup("newKey").is_null());
}

TEST_F(ExerciseStatusTest, MigrationWithoutAUserLogsAndLeavesTheFlag)
{
    std::vector<LogRecord> logged;
    Logger::Subscription listener = Logger::listen([&logged](const LogRecord &r) { logged.push_back(r); });
    settled(migratePresetStatuses());
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged.back().message.starts_with("Error migrating preset statuses ")) << logged.back().message;
}

TEST_F(ExerciseStatusTest, BackfillReplaysTheNewestFinishedWorkoutsOnceAsLiveDetectionWould)
{
    signInWithUser({{"email", "ann@example.com"}, {"signupDate", kPersonalRecordsLaunchMs - 1},
                    {"hasMigratedPersonalRecords", false}});
    // Three finished workouts and one left open; the middle one's exercises live in their own document.
    Json day1 = Json::array({performed("squat1", "squat", Json::array({set("a", 5, 100, 100)}))});
    Json day2 = Json::array({performed("squat2", "squat", Json::array({set("b", 5, 100, 200), set("c", 8, 90, 210)})),
                                   performed("dip", "dip", Json::array({{{"id", "d"}, {"reps", 12}, {"progressionId", "p1"}, {"timestamp", 220}}}),
                                             {{"isWeighted", false}, {"progressions", Json::array({{{"id", "p1"}, {"name", "Dip"}}})}})});
    Json day3 = Json::array({performed("squat3", "squat", Json::array({set("e", 2, 110, 300)}))});
    const auto thread = [&](const std::string &id, int64_t createdAt, const Json &workout) {
        serverSet("WorkoutThreads/" + id, {{"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", createdAt},
                                           {"createdAt", createdAt}, {"workout", workout}});
    };
    // Created out of finishing order: the replay goes by the finish time.
    thread("t1", 1000, {{"id", "t1"}, {"name", "A"}, {"finishedAt", 1100}, {"exercises", day1}});
    thread("t2", 3000, {{"id", "t2"}, {"name", "B"}, {"finishedAt", 1200}});
    serverSet("WorkoutThreads/t2/Exercises/Exercises", {{"exercises", day2}});
    thread("t3", 2000, {{"id", "t3"}, {"name", "C"}, {"finishedAt", 1300}, {"exercises", day3}});
    thread("open", 4000, {{"id", "open"}, {"name", "D"}, {"exercises", day3}});
    serverSet("Users/" + uid + "/PresetStatuses/quiet", {{"id", "quiet"}, {"exerciseStatuses", Json::object()}});

    settled(backfillPersonalRecords());
    ASSERT_TRUE(waitUntil([&] { return stored("Users/" + uid)["hasMigratedPersonalRecords"] == true; }));

    // Live detection over the same workouts in finishing order.
    PresetStatusGroups live;
    for (const Json *day : {&day1, &day2, &day3}) {
        Workout workout = finishedWorkoutOf("w", *day);
        for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises())
            updatePersonalRecords(*exercise, live.try_emplace(*exercise->presetId, *exercise->presetId).first->second);
    }
    const auto recordsWithoutIds = [](Json records) {
        std::function<void(Json &)> strip = [&strip](Json &value) {
            if (value.is_object()) {
                value.erase("id");
                for (auto &[key, child] : value.items())
                    strip(child);
            }
        };
        strip(records);
        // The store keeps keys in its own order; the records are compared as sets of keys.
        return nlohmann::json::parse(records.dump());
    };
    for (const char *preset : {"squat", "dip"}) {
        Json group = storedGroup(preset);
        ASSERT_TRUE(group.is_object()) << preset;
        EXPECT_EQ(recordsWithoutIds(group["personalRecords"]), recordsWithoutIds(live.at(preset).personalRecords->toJson()))
            << preset;
    }
    EXPECT_EQ(storedGroup("squat")["personalRecords"]["maxWeight"]["setId"], "e");
    EXPECT_EQ(storedGroup("squat")["personalRecords"]["repsAtWeight"]["100.0|side:bilateral"]["setId"], "a")
        << "a tie keeps the workout finished first";
    EXPECT_EQ(nlohmann::json::parse(storedGroup("quiet").dump()),
              nlohmann::json::parse(R"({"id": "quiet", "exerciseStatuses": {}})"));

    std::vector<Json> sent = events();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "pr_backfill_started");
    EXPECT_EQ(sent.back()["name"], "pr_backfill_completed");
    Json completed = sent.back()["parameters"];
    EXPECT_EQ(completed["reason"], "ok");
    EXPECT_EQ(completed["totalThreads"], 4);
    EXPECT_EQ(completed["completedWorkouts"], 3);
    EXPECT_EQ(completed["hydrationFailures"], 0);
    EXPECT_EQ(completed["groupsBefore"], 1);
    EXPECT_EQ(completed["groupsAfter"], 3);
    EXPECT_EQ(completed["groupsCreated"], 2);

    // A second run, even one that is not stopped by the flag, changes no record.
    Json before = storedGroup("squat");
    ASSERT_TRUE(waitUntil([&] { return authState().user()->hasMigratedPersonalRecords == true; }));
    settled(backfillPersonalRecords());
    EXPECT_EQ(events().back()["parameters"]["reason"], "already_migrated");
    authState().user()->hasMigratedPersonalRecords = false;
    ExerciseStatusState::reset();
    settled(backfillPersonalRecords());
    EXPECT_EQ(storedGroup("squat"), before);
}

TEST_F(ExerciseStatusTest, BackfillWaitingForTheUserEndsOnceWhenTheUserIsAnnouncedTwice)
{
    // Started before any user record, as at a new sign-in; the record is then announced twice in one turn.
    QFuture<void> backfill = backfillPersonalRecords();
    int reemitted = 0;
    QObject listener;
    QObject::connect(&authState(), &AuthState::userChanged, &listener, [&] {
        if (authState().user() && reemitted++ == 0)
            emit authState().userChanged();
    });
    int continued = 0;
    whenDone(&listener, backfill, [&continued] { ++continued; }, [](const std::exception &) {});
    signInWithUser({{"email", "ann@example.com"}, {"hasMigratedPersonalRecords", true}});
    ASSERT_TRUE(waitUntil([&] { return backfill.isFinished(); }));
    drainEvents();
    EXPECT_GE(reemitted, 2) << "the user was announced again while the run was waiting";
    EXPECT_EQ(continued, 1);
    int ends = 0;
    for (const Json &event : events()) {
        const std::string name = event["name"];
        ends += name == "pr_backfill_skipped" || name == "pr_backfill_completed" || name == "pr_backfill_error";
    }
    EXPECT_EQ(ends, 1) << "one run, ended once";
}

TEST_F(ExerciseStatusTest, BackfillCountsThreadsWhoseExercisesFailToLoad)
{
    signInWithUser({{"email", "ann@example.com"}, {"hasMigratedPersonalRecords", false}});
    serverSet("WorkoutThreads/t1", {{"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", 1}, {"createdAt", 1},
                                    {"workout", {{"id", "t1"}, {"name", "A"}, {"finishedAt", 5}}}});
    settled(backfillPersonalRecords([](const std::string &) -> QFuture<std::optional<ExerciseWorkoutList>> {
        return QtFuture::makeExceptionalFuture<std::optional<ExerciseWorkoutList>>(std::make_exception_ptr(std::runtime_error("offline")));
    }));
    Json completed = events().back()["parameters"];
    EXPECT_EQ(completed["reason"], "ok");
    EXPECT_EQ(completed["completedWorkouts"], 1);
    EXPECT_EQ(completed["hydrationFailures"], 1);
}

TEST_F(ExerciseStatusTest, BackfillSkipsNewAccountsAndAccountsWithoutFinishedWorkouts)
{
    signInWithUser({{"email", "ann@example.com"}, {"signupDate", kPersonalRecordsLaunchMs}, {"hasMigratedPersonalRecords", false}});
    settled(backfillPersonalRecords());
    ASSERT_TRUE(waitUntil([&] { return stored("Users/" + uid)["hasMigratedPersonalRecords"] == true; }));
    EXPECT_EQ(events().back(), (Json{{"name", "pr_backfill_skipped"},
                                     {"parameters", {{"reason", "new_user_after_feature_launch"}, {"signupDate", kPersonalRecordsLaunchMs}}}}));

    authState().user()->hasMigratedPersonalRecords = false;
    authState().user()->signupDate.reset();
    settled(backfillPersonalRecords());
    Json last = events().back();
    EXPECT_EQ(last["name"], "pr_backfill_completed");
    EXPECT_EQ(last["parameters"]["reason"], "no_completed_workouts");
    EXPECT_EQ(last["parameters"]["totalThreads"], 0);
}
