#include "api/firestore/preset-status.h"
#include "api/firestore/workout.h"

#include "document-routines-fixture.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "sdk/field-value.h"

#include <cmath>

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

class WorkoutDocuments : public DocumentRoutinesTest {
protected:
    static SequentialSchedule schedule(const std::string &id, Json extra = Json::object())
    {
        Json data = {{"uid", "alice"}, {"organizationId", "org1"}};
        data.update(extra);
        return *docToStatus(data, id);
    }

    static WorkoutThread thread(const std::string &id, int64_t createdAt, const std::string &creator = "alice")
    {
        return WorkoutThread::fromJson(Json{{"id", id},
                                            {"creatorUid", creator},
                                            {"participantUids", {creator}},
                                            {"unreadMessages", Json::object()},
                                            {"workout", {{"id", id}, {"name", "Push day"}, {"exercises", Json::array()}}},
                                            {"lastEdit", createdAt},
                                            {"createdAt", createdAt}});
    }

    static std::vector<std::string> idsOf(const std::vector<WorkoutThread> &threads)
    {
        std::vector<std::string> ids;
        for (const auto &t : threads)
            ids.push_back(t.id);
        return ids;
    }
};

TEST_F(WorkoutDocuments, SchedulesAreCleanedWrittenReadAndListenedToPerOrganisation)
{
    const SequentialSchedule written =
        schedule("s1", {{"load", NAN}, {"templatePhases", {{{"id", "p"}, {"schedule", Json::array()}, {"abilityConfig", {{"x", 1}}}}}}});
    settled(updateScheduleStatus(written, "none"));
    const Json stored = this->stored("ScheduleStatus/s1");
    EXPECT_EQ(stored["load"], 0.0);
    EXPECT_FALSE(stored["templatePhases"][0].contains("abilityConfig"));
    EXPECT_TRUE(output.wasPrinted("WARNING: Found infinity/NaN at path: load"));

    const auto read = settled(fetchScheduleStatus("none", "s1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, "s1");
    EXPECT_TRUE(output.wasLogged(LogLevel::info, "Fetching schedule status s1"));

    std::vector<std::vector<std::string>> delivered;
    auto listener = listenScheduleStatuses("alice", [&](const std::vector<SchedulePtr> &schedules) {
        std::vector<std::string> ids;
        for (const auto &s : schedules)
            ids.push_back(s->id.value_or(""));
        delivered.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0], std::vector<std::string>{"s1"});
    listener.reset();

    // Another user asks for alice's schedule and is refused.
    as("carol");
    EXPECT_EQ(codeOf(fetchScheduleStatus("none", "s1")), "permission-denied");

    // No organisation selected: one empty list at once, then nothing.
    organization.selected.reset();
    std::vector<size_t> sizes;
    auto none = listenScheduleStatuses("bob", [&](const auto &schedules) { sizes.push_back(schedules.size()); });
    drainEvents();
    EXPECT_EQ(sizes, std::vector<size_t>{0});

    as("alice");
    settled(deleteScheduleStatus("s1", "none"));
    EXPECT_TRUE(output.wasPrinted("Schedule status exists: true"));
    EXPECT_TRUE(this->stored("ScheduleStatus/s1").is_null());

    // Organisation mode off: under the user's own document.
    setMode(false);
    settled(updateScheduleStatus(schedule("s2"), "alice"));
    EXPECT_FALSE(this->stored("Users/alice/ScheduleStatus/s2").is_null());
    EXPECT_FALSE(settled(fetchScheduleStatus("alice", "missing")));
    as("carol");
    EXPECT_EQ(codeOf(fetchScheduleStatus("alice", "s2")), "permission-denied");
}

TEST_F(WorkoutDocuments, OnlyACoachOfTheMembersOrganisationMayStoreOrDeleteTheirSchedule)
{
    as("alice");
    settled(updateScheduleStatus(schedule("s1", {{"title", "Alice's program"}}), "none"));

    // A coach of another organisation is refused, and the member's schedule stays as it was.
    as("owen");
    EXPECT_EQ(codeOf(updateScheduleStatus(schedule("s1", {{"title", "Taken over"}}), "none")), "permission-denied");
    EXPECT_EQ(codeOf(deleteScheduleStatus("s1", "none")), "permission-denied");
    EXPECT_EQ(stored("ScheduleStatus/s1")["title"], "Alice's program");
    // Nor does he write a new schedule for her under his own organisation.
    EXPECT_EQ(codeOf(updateScheduleStatus(schedule("s2", {{"organizationId", "org2"}}), "none")), "permission-denied");
    EXPECT_TRUE(stored("ScheduleStatus/s2").is_null());
    // His own organisation's programs without an owner stay his to write.
    settled(updateScheduleStatus(*docToStatus({{"organizationId", "org2"}, {"title", "Template"}}, "t2"), "none"));
    EXPECT_EQ(stored("ScheduleStatus/t2")["title"], "Template");

    // The coach of the member's organisation edits and deletes it.
    as("dave");
    settled(updateScheduleStatus(schedule("s1", {{"title", "Coached"}}), "none"));
    EXPECT_EQ(stored("ScheduleStatus/s1")["title"], "Coached");
    settled(deleteScheduleStatus("s1", "none"));
    EXPECT_TRUE(stored("ScheduleStatus/s1").is_null());
}

TEST_F(WorkoutDocuments, ALargeScheduleWarnsAndOneOverTheLimitExplainsItsRefusal)
{
    settled(updateScheduleStatus(schedule("big", {{"notes", std::string(600 * 1024, 'x')}}), "none"));
    EXPECT_TRUE(output.wasPrinted("WARNING: Schedule document is large: 600."));
    EXPECT_TRUE(output.wasPrinted("  notes: 600."));
    EXPECT_FALSE(this->stored("ScheduleStatus/big").is_null());

    const QFuture<void> tooLarge = updateScheduleStatus(schedule("huge", {{"notes", std::string(1200 * 1024, 'x')}}), "none");
    EXPECT_EQ(codeOf(tooLarge), "invalid-argument");
    EXPECT_TRUE(output.wasPrinted("ERROR: Document exceeds Firestore 1MB limit!"));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Schedule document exceeds 1MB limit: 1.17 MB"));
    EXPECT_TRUE(output.wasPrinted("ERROR in updateScheduleStatus: "));
    EXPECT_TRUE(output.wasPrinted("Schedule ID: huge, UID: none"));
    EXPECT_TRUE(output.wasPrinted("Top-level keys: "));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "updateScheduleStatus failed"));
}

TEST_F(WorkoutDocuments, PresetStatusesKeepTheirIdsAndHideFailedLists)
{
    PresetStatusGroup older("p-old");
    older.latestPrAchievedAt = 1;
    PresetStatusGroup newer("p-new");
    newer.latestPrAchievedAt = 2;
    settled(updatePresetStatus("alice", older));
    settled(updatePresetStatus("alice", newer));
    EXPECT_TRUE(output.wasPrinted("Preset status updated for alice p-new"));
    // A document stored without "id" (an older writer).
    serverSet("Users/alice/PresetStatuses/p-bare", {{"exerciseStatuses", Json::object()}, {"latestPrAchievedAt", 0}});

    const auto recent = settled(fetchRecentPresetStatuses("alice"));
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].id(), "p-new");
    EXPECT_EQ(recent[2].id(), "p-bare");
    EXPECT_EQ(settled(fetchAllPresetStatuses("alice")).size(), 3u);
    EXPECT_EQ(settled(fetchPresetStatus("alice", "p-old"))->id(), "p-old");

    as("carol");
    EXPECT_TRUE(settled(fetchRecentPresetStatuses("alice")).empty()) << "another user's statuses are not listed";
    settled(updatePresetStatus("alice", newer)); // best effort: the refusal is only logged
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error updating preset status "));
}

TEST_F(WorkoutDocuments, ExerciseStatusGroupsAreReadWithTheirDocumentIds)
{
    const Json group = {{"exerciseStatuses", Json::object()}, {"workoutHistory", Json::object()}, {"load", 1.5}};
    serverSet("Users/alice/ExerciseStatusGroups/PersonalProgramExerciseStatusGroup", group);
    serverSet("Users/alice/ExerciseStatusGroups/other", group);
    EXPECT_EQ(settled(fetchExerciseStatusGroup("alice"))->id, "PersonalProgramExerciseStatusGroup");
    EXPECT_EQ(settled(fetchExerciseStatusGroups("alice")).size(), 2u);
    as("carol");
    EXPECT_FALSE(settled(fetchExerciseStatusGroup("carol")));
    EXPECT_EQ(codeOf(fetchExerciseStatusGroup("alice")), "permission-denied");
}

TEST_F(WorkoutDocuments, AThreadCarriesTheSelectedOrganisationSoTheRangeReadFindsIt)
{
    settled(pushWorkoutThread(thread("w1", 1000)));
    EXPECT_EQ(stored("WorkoutThreads/w1")["organizationId"], "org1");
    as("owen");
    settled(pushWorkoutThread(thread("w2", 1500, "owen")));
    as("alice");
    Json elsewhere = thread("w3", 1200).toJson();
    elsewhere["organizationId"] = "org2";
    serverSet("WorkoutThreads/w3", elsewhere);

    EXPECT_EQ(idsOf(settled(fetchWorkoutThreadFromTo("alice", 2000, 0))), std::vector<std::string>{"w1"})
        << "threads of another organisation are left out";
    EXPECT_TRUE(settled(fetchWorkoutThreadFromTo("alice", 999, 0)).empty());
    organization.selected.reset();
    EXPECT_EQ(idsOf(settled(fetchWorkoutThreadFromTo("alice", 2000, 0))), (std::vector<std::string>{"w3", "w1"}));

    const auto read = settled(fetchWorkoutThread("w1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->workout->name, "Push day");
    EXPECT_EQ(codeOf(fetchWorkoutThread("w1/Exercises/Exercises")).rfind("exception: not a document id", 0), 0u);
    as("carol");
    EXPECT_EQ(codeOf(fetchWorkoutThread("w1")), "permission-denied");
}

TEST_F(WorkoutDocuments, PagesFollowTheLastDocumentSoEqualTimesAreNeitherSkippedNorRepeated)
{
    for (const char *id : {"a", "b", "c", "d"})
        settled(pushWorkoutThread(thread(id, id == std::string("d") ? 500 : 1000)));
    EXPECT_EQ(settled(fetchWorkoutThreadOrderByCreatedAtLazyLoaded("alice", 1000, 2)).size(), 1u)
        << "a time cursor excludes the threads of that time";
    const auto first = settled(fetchWorkoutThreadPage("alice", std::nullopt, 2));
    ASSERT_EQ(first.threads.size(), 2u);
    ASSERT_TRUE(first.lastDocument);
    const auto second = settled(fetchWorkoutThreadPage("alice", first.lastDocument, 2));
    std::vector<std::string> all = idsOf(first.threads);
    const auto more = idsOf(second.threads);
    all.insert(all.end(), more.begin(), more.end());
    std::sort(all.begin(), all.end() - 1);
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d"}));
    const auto last = settled(fetchWorkoutThreadPage("alice", second.lastDocument, 2));
    EXPECT_TRUE(last.threads.empty());
    EXPECT_FALSE(last.lastDocument);
}

TEST_F(WorkoutDocuments, ExercisesRoundTripAndGoWithTheirThread)
{
    settled(pushWorkoutThread(thread("w1", 1000)));
    EXPECT_FALSE(settled(fetchWorkoutExercises("w1")));
    ExerciseWorkoutList exercises;
    exercises.push_back(BaseExerciseWorkout::fromJson(Json{{"id", "e1"}, {"name", "Squat"}, {"sets", Json::array()}}));
    settled(pushWorkoutExercises(exercises, "w1"));
    const auto read = settled(fetchWorkoutExercises("w1"));
    ASSERT_TRUE(read && read->size() == 1);
    EXPECT_EQ((*read)[0]->id, "e1");

    serverSet("WorkoutThreads/w1/Exercises/Exercises", {{"exercises", "not a list"}}, false);
    EXPECT_NE(codeOf(fetchWorkoutExercises("w1")), "");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "error fetching workout exercises"));

    settled(deleteWorkoutThread("w1"));
    EXPECT_TRUE(stored("WorkoutThreads/w1").is_null());
    EXPECT_TRUE(stored("WorkoutThreads/w1/Exercises/Exercises").is_null()) << "no orphaned exercises";
}

TEST_F(WorkoutDocuments, ARecordingIsPatchedOntoTheFirstExerciseHoldingTheSet)
{
    settled(pushWorkoutThread(thread("w1", 1000)));
    serverSet("WorkoutThreads/w1/Exercises/Exercises",
              {{"exercises",
                {{{"id", "e0"}},
                 {{"id", "e1"}, {"sets", {{{"id", "s0"}}, {{"id", "s1"}}}}},
                 {{"id", "e2"}, {"sets", {{{"id", "s1"}}}}}}}},
              false);
    const Json attachment = {{"fileUrl", "https://cdn/x.mp4"}, {"videoId", "v1"}};
    settled(patchWorkoutThreadSetAttachment("w1", "s1", attachment, Json{{"reps", 5}}));
    const Json exercises = stored("WorkoutThreads/w1/Exercises/Exercises")["exercises"];
    EXPECT_EQ(exercises[1]["sets"][1]["attachment"], attachment);
    EXPECT_EQ(exercises[1]["sets"][1]["poseEstimation"], (Json{{"reps", 5}}));
    EXPECT_FALSE(exercises[1]["sets"][0].contains("attachment"));
    EXPECT_FALSE(exercises[2]["sets"][0].contains("attachment")) << "later exercises are not looked at";
    EXPECT_TRUE(output.wasLogged(LogLevel::info, "[patchWorkoutThread] patched set s1 in workoutThreadId=w1 (fileUrl=https://cdn/x.mp4 videoId=v1)"));

    settled(patchWorkoutThreadSetAttachment("w1", "nowhere", attachment, std::nullopt));
    EXPECT_TRUE(output.wasLogged(LogLevel::info, "[patchWorkoutThread] set nowhere NOT found in workoutThreadId=w1 exercises (3 exercises)"));
    settled(pushWorkoutThread(thread("w2", 1000)));
    settled(patchWorkoutThreadSetAttachment("w2", "s1", attachment, std::nullopt));
    EXPECT_TRUE(output.wasLogged(LogLevel::info, "[patchWorkoutThread] no Exercises doc for workoutThreadId=w2 (nothing to patch)"));
    as("carol");
    settled(patchWorkoutThreadSetAttachment("w1", "s1", attachment, std::nullopt));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "[patchWorkoutThread] ERROR for w1/s1"));
}

TEST_F(WorkoutDocuments, TaskProgressIsHandedOnAsANumber)
{
    serverSet("AiAssistantTasks/t1", {{"uid", "alice"}, {"progress", 42}});
    std::vector<double> progress;
    auto listener = listenTaskProgress("t1", [&](double value) { progress.push_back(value); });
    ASSERT_TRUE(waitUntil([&] { return progress.size() == 1; }));
    serverSet("AiAssistantTasks/t1", {{"uid", "alice"}}, false);
    ASSERT_TRUE(waitUntil([&] { return progress.size() == 2; }));
    EXPECT_EQ(progress, (std::vector<double>{42.0, 0.0}));
    EXPECT_TRUE(output.wasPrinted("Progress snapshot: exists=true, data="));
}

TEST_F(WorkoutDocuments, UnderTheTestHarnessWritersSkip)
{
    qputenv(kTestHarnessMarker, "1");
    settled(pushWorkoutThread(thread("w9", 1)));
    settled(updateScheduleStatus(schedule("s9"), "none"));
    EXPECT_TRUE(settled(fetchWorkoutExercises("w9"))->empty());
    qunsetenv(kTestHarnessMarker);
    EXPECT_TRUE(stored("WorkoutThreads/w9").is_null());
    EXPECT_TRUE(stored("ScheduleStatus/s9").is_null());
}

} // namespace
