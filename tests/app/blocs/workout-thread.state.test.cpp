#include "blocs/workout-thread.state.h"

#include "api/firestore/workout-months.h"
#include "api/firestore/workout.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "signed-in-fixture.h"
#include "support/event-loop.h"

#include <QDateTime>

#include <algorithm>

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr int64_t kDayMs = 86400000;

class WorkoutThreadTest : public SignedInTest {
protected:
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    std::string uid;
    int64_t now = QDateTime::currentMSecsSinceEpoch();

    WorkoutThreadState &history() { return WorkoutThreadState::instance(); }

    void signIn(const Json &user = Json::object())
    {
        serverSet("Organizations/org1", {{"name", "One"}});
        uid = signUpAccount("tia@example.com");
        Json document = {{"email", "tia@example.com"}, {"organizationId", "org1"}, {"weekStreak", 1}};
        document.update(user);
        serverSet("Users/" + uid, document);
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser() && OrganizationState::instance().organizationId(); }));
    }

    Json threadJson(const std::string &id, int64_t createdAt, const Json &exercises = Json())
    {
        Json workout = {{"id", id}, {"name", "W " + id}, {"finishedAt", createdAt}};
        if (!exercises.is_null())
            workout["exercises"] = exercises;
        return {{"id", id}, {"creatorUid", uid}, {"organizationId", "org1"}, {"unreadMessages", Json::object()},
                {"lastEdit", createdAt}, {"createdAt", createdAt}, {"workout", workout}};
    }

    void storeThread(const std::string &id, int64_t createdAt) { serverSet("WorkoutThreads/" + id, threadJson(id, createdAt)); }

    std::vector<std::string> cachedIds()
    {
        std::vector<std::string> ids;
        for (const auto &thread : history().getAllWorkouts())
            ids.push_back(thread.id);
        return ids;
    }
};

} // namespace

TEST_F(WorkoutThreadTest, PagesFollowTheLastThreadWithoutSkippingTies)
{
    signIn();
    // Seventeen threads; the 15th and 16th share their creation time, and a 17th is a millisecond older.
    for (int i = 0; i < 15; ++i)
        storeThread("t" + std::to_string(i), now - 1000 - i * 10);
    storeThread("tie", now - 1000 - 14 * 10);
    storeThread("older", now - 1000 - 14 * 10 - 1);

    EXPECT_FALSE(settled(history().loadRecentWorkouts(uid)));
    EXPECT_EQ(history().getAllWorkouts().size(), 15u);
    EXPECT_FALSE(settled(history().loadRecentWorkouts(uid))) << "a short page is not empty";
    auto ids = cachedIds();
    EXPECT_EQ(ids.size(), 17u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_TRUE(settled(history().loadRecentWorkouts(uid)));
}

TEST_F(WorkoutThreadTest, SavesDeletesAndPatchesTheCachedCopy)
{
    signIn();
    const Json exercises = Json::array({{{"type", "BASE_EXERCISE"}, {"id", "e1"}, {"name", "Squat"}, {"entryId", "en1"},
                                         {"sets", Json::array({{{"id", "s1"}, {"reps", 5}}})}}});
    const WorkoutThread strength = WorkoutThread::fromJson(threadJson("strong", now, exercises));
    const WorkoutThread cardio = WorkoutThread::fromJson(threadJson("cardio", now - 5));
    serverSet("Users/" + uid + "/ExerciseEntries/en1", {{"id", "e1"}, {"name", "Squat"}});

    settled(history().saveWorkoutThread(strength));
    settled(history().saveWorkoutThread(cardio));
    EXPECT_FALSE(stored("WorkoutThreads/strong")["workout"].contains("exercises"));
    EXPECT_EQ(stored("WorkoutThreads/strong/Exercises/Exercises")["exercises"].size(), 1u);
    EXPECT_TRUE(stored("WorkoutThreads/cardio").is_object());
    EXPECT_TRUE(stored("WorkoutThreads/cardio/Exercises/Exercises").is_null());
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"strong", "cardio"}));

    history().applyUploadedAttachment("strong", "s1", {{"url", "https://cdn.example/v.mp4"}, {"type", "video"}},
                                      Json{{"reps", 5}});
    const ExerciseSet &patched = history().cached("strong")->workout->storedExercises->front()->getBaseExercises().front()->sets.front();
    ASSERT_TRUE(patched.attachment);
    EXPECT_EQ(patched.poseEstimation, (Json{{"reps", 5}}));
    history().applyUploadedAttachment("unknown", "s1", {{"url", "x"}}, std::nullopt);
    EXPECT_EQ(cachedIds().size(), 2u);

    settled(history().deleteWorkoutThread(strength));
    // A missing thread names no owner, so it is seen through the owner's query.
    const QuerySnapshot left = settled(documents.collection("WorkoutThreads").where("creatorUid", "==", uid).get());
    ASSERT_EQ(left.docs.size(), 1u);
    EXPECT_EQ(left.docs[0].id, "cardio");
    EXPECT_TRUE(stored("Users/" + uid + "/ExerciseEntries/en1").is_null());
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"cardio"}));
}

TEST_F(WorkoutThreadTest, AThreadCarriesTheSummaryOfTheExercisesLastSavedWithIt)
{
    signIn();
    const auto loggedSet = [](const char *id, int reps, double weight) {
        return Json{{"id", id}, {"reps", reps}, {"weight", weight}, {"weightUnit", "kg"}};
    };
    const Json warmUp = {{"type", "BASE_EXERCISE"}, {"id", "warm"}, {"name", "Squat"}, {"presetId", "squat"},
                         {"isWarmup", true}, {"sets", Json::array({loggedSet("s0", 10, 20)})}};
    Json squat = {{"type", "BASE_EXERCISE"}, {"id", "e1"}, {"name", "Squat"}, {"presetId", "squat"},
                  {"sets", Json::array({loggedSet("s1", 5, 100), loggedSet("s2", 5, 100)})}};
    WorkoutThread thread = WorkoutThread::fromJson(threadJson("logged", now, Json::array({warmUp, squat})));
    settled(history().saveWorkoutThread(thread));
    const Json summary = stored("WorkoutThreads/logged")["exerciseSummary"];
    ASSERT_EQ(summary.size(), 1u) << "a warm-up counts nothing: " << summary.dump();
    EXPECT_EQ(summary[0]["id"], "e1");
    EXPECT_EQ(summary[0]["presetId"], "squat");
    EXPECT_EQ(summary[0]["completedSets"], 2);
    EXPECT_EQ(summary[0]["avrgReps"], 5.0);
    EXPECT_EQ(summary[0]["weightUnit"], "kg");
    EXPECT_EQ(history().cached("logged")->exerciseSummary->size(), 1u);

    // An edit of the log rewrites it with the exercises.
    squat["sets"].push_back(loggedSet("s3", 8, 80));
    thread.workout->storedExercises = exercisesFromJsonWorkout(Json::array({squat}));
    settled(history().saveWorkoutThread(thread));
    EXPECT_EQ(stored("WorkoutThreads/logged")["exerciseSummary"][0]["completedSets"], 3);
    EXPECT_EQ(stored("WorkoutThreads/logged")["exerciseSummary"][0]["avrgReps"], 6.0);

    // A thread saved as read, without its exercises, leaves them and their summary as they were.
    WorkoutThread bare = *settled(firestore::fetchWorkoutThread("logged"));
    ASSERT_FALSE(bare.workout->exercisesLoaded());
    bare.workout->note = "Renamed";
    settled(history().saveWorkoutThread(bare));
    EXPECT_EQ(stored("WorkoutThreads/logged")["exerciseSummary"][0]["completedSets"], 3);
    EXPECT_EQ(stored("WorkoutThreads/logged/Exercises/Exercises")["exercises"][0]["sets"].size(), 3u);

    settled(history().deleteWorkoutThread(thread));
    EXPECT_TRUE(settled(documents.collection("WorkoutThreads").where("creatorUid", "==", uid).get()).docs.empty())
        << "the summary goes with its thread";
}

TEST_F(WorkoutThreadTest, ASavedOrDeletedThreadKeepsTheSummaryOfItsMonth)
{
    signIn();
    const auto squat = [](int sets) {
        Json list = Json::array();
        for (int i = 0; i < sets; ++i)
            list.push_back({{"id", "s" + std::to_string(i)}, {"reps", 5}, {"weight", 100}, {"weightUnit", "kg"}});
        return Json::array({{{"type", "BASE_EXERCISE"}, {"id", "e1"}, {"name", "Squat"}, {"presetId", "squat"}, {"sets", list}}});
    };
    const int64_t start = WorkoutMonthSummary::monthStartOf(now);
    const std::string month = WorkoutMonthSummary::monthKeyOf(now);
    const auto counted = [&](const std::string &scope) {
        const WorkoutMonthSummary summary = WorkoutMonthSummary::fromJson(stored("Users/" + uid + "/WorkoutMonths/" + scope + "_" + month));
        int64_t sets = 0;
        for (const WorkoutMonthFact &fact : summary.facts.value_or(std::vector<WorkoutMonthFact>{}))
            sets += fact.entry->completedSets.value_or(0);
        return std::make_pair(summary.workouts.value_or(-1), sets);
    };
    // Logged, logged again the same month, edited: the month counts what its workouts hold now, in the user's
    // own scope and in the organisation's.
    WorkoutThread first = WorkoutThread::fromJson(threadJson("first", start + 1000, squat(2)));
    settled(history().saveWorkoutThread(first));
    settled(history().saveWorkoutThread(WorkoutThread::fromJson(threadJson("second", start + 2000, squat(3)))));
    EXPECT_EQ(counted("own"), std::make_pair(int64_t(2), int64_t(5)));
    first.workout->storedExercises = exercisesFromJsonWorkout(squat(4));
    settled(history().saveWorkoutThread(first));
    EXPECT_EQ(counted("own"), std::make_pair(int64_t(2), int64_t(7)));
    EXPECT_EQ(counted("org1"), std::make_pair(int64_t(2), int64_t(7)));
    settled(history().deleteWorkoutThread(first));
    EXPECT_EQ(counted("own"), std::make_pair(int64_t(1), int64_t(3)));

    // The months stand in for the workouts only once they cover the whole history.
    EXPECT_FALSE(settled(firestore::fetchWorkoutMonths(uid, 0)));
    settled(firestore::storeWorkoutMonths(uid, {}));
    const auto months = settled(firestore::fetchWorkoutMonths(uid, 0));
    ASSERT_TRUE(months);
    ASSERT_EQ(months->size(), 1u);
    EXPECT_EQ(months->front().month, month);
    EXPECT_TRUE(settled(firestore::fetchWorkoutMonths(uid, WorkoutMonthSummary::nextMonthStart(now)))->empty());
}

TEST_F(WorkoutThreadTest, LoadsBackToATimeOnlyOnce)
{
    signIn();
    storeThread("recent", now - 2 * kDayMs);
    storeThread("old", now - 20 * kDayMs);
    auto since = settled(history().fetchWorkoutThreadUntilTimestamp(now - 10 * kDayMs));
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0].id, "recent");
    EXPECT_EQ(history().fetchedUntil(), now - 10 * kDayMs);

    // The range already loaded is not read again; an earlier time reads only what lies before it.
    storeThread("late-arrival", now - 3 * kDayMs);
    EXPECT_EQ(settled(history().fetchWorkoutThreadUntilTimestamp(now - 10 * kDayMs)).size(), 1u);
    EXPECT_EQ(settled(history().fetchWorkoutThreadUntilTimestamp(now - 30 * kDayMs)).size(), 2u);
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"recent", "old"}));
}

TEST_F(WorkoutThreadTest, CountsTheLastSevenDaysOfTheUser)
{
    signIn();
    storeThread("a", now - kDayMs);
    storeThread("b", now - 7 * kDayMs + 60000);
    storeThread("c", now - 8 * kDayMs);
    settled(history().loadRecentWorkouts(uid));
    Json foreign = threadJson("d", now);
    foreign["creatorUid"] = "someone";
    history().addFinishedWorkoutThread(WorkoutThread::fromJson(foreign));
    EXPECT_EQ(history().getWorkoutsLast7DaysCount(uid), 2);
}

TEST_F(WorkoutThreadTest, StreakOfAUserWithoutOneIsCountedFromTheHistory)
{
    signIn({{"weekStreak", nullptr}});
    authState().user()->weekStreak.reset();
    storeThread("this-week", now);
    storeThread("last-week", now - 7 * kDayMs);
    storeThread("long-ago", now - 60 * kDayMs);
    settled(history().loadRecentWorkouts(uid));
    ASSERT_TRUE(waitUntil([&] { return authState().user()->weekStreak.has_value(); }));
    EXPECT_EQ(authState().user()->weekStreak, 2);
    EXPECT_EQ(authState().user()->lastFinishedWorkout, now);
}

TEST_F(WorkoutThreadTest, AStreakLongerThanAPageIsCountedThroughTheOlderPages)
{
    signIn({{"weekStreak", nullptr}});
    authState().user()->weekStreak.reset();
    // One workout a week for twenty weeks: the first page of fifteen reaches back fifteen weeks only.
    for (int week = 0; week < 20; ++week)
        storeThread("w" + std::to_string(week), now - week * 7 * kDayMs);
    settled(history().loadRecentWorkouts(uid));
    ASSERT_TRUE(waitUntil([&] { return authState().user()->weekStreak.has_value(); }));
    EXPECT_EQ(authState().user()->weekStreak, 20);
    EXPECT_EQ(history().getAllWorkouts().size(), 20u);
}

// Every listener of the cache reads it whole again: a history of hundreds of workouts loaded for the statistics'
// time frame "All" and announced thread by thread kept the home page's streak card recounting for seconds.
TEST_F(WorkoutThreadTest, ExercisesLoadedForManyThreadsAreAnnouncedOnce)
{
    signIn();
    for (int i = 0; i < 12; ++i) {
        storeThread("t" + std::to_string(i), now - 1000 * (i + 1));
        serverSet("WorkoutThreads/t" + std::to_string(i) + "/Exercises/Exercises", {{"exercises", Json::array()}});
    }
    settled(history().fetchWorkoutThreadUntilTimestamp(0));
    const std::vector<WorkoutThread> bare = history().getAllWorkouts();
    ASSERT_EQ(bare.size(), 12u);
    QSignalSpy announced(&history(), &WorkoutThreadState::workoutThreadsChanged);
    const std::vector<WorkoutThread> loaded = settled(history().fetchExercisesForWorkouts(bare));
    ASSERT_EQ(loaded.size(), 12u);
    EXPECT_TRUE(std::all_of(loaded.begin(), loaded.end(), [](const WorkoutThread &t) { return t.workout->exercisesLoaded(); }));
    EXPECT_EQ(announced.count(), 1);
    // All of them loaded already: nothing to announce.
    settled(history().fetchExercisesForWorkouts(loaded));
    EXPECT_EQ(announced.count(), 1);
}

// The statistics hand back the threads they loaded with their exercises; a reload of the list since has cached
// the same threads bare, and the exercises must not be lost for that.
TEST_F(WorkoutThreadTest, ExercisesOfAGivenThreadOutliveABareCachedCopy)
{
    signIn();
    storeThread("t1", now - 1000);
    storeThread("t2", now - 2000);
    settled(history().loadRecentWorkouts(uid));
    ASSERT_EQ(history().getAllWorkouts().size(), 2u);

    std::vector<WorkoutThread> given = history().getAllWorkouts();
    std::sort(given.begin(), given.end(), [](const WorkoutThread &a, const WorkoutThread &b) { return a.id < b.id; });
    ASSERT_TRUE(given[0].workout && !given[0].workout->exercisesLoaded());
    given[0].workout->storedExercises = ExerciseWorkoutList{};
    const std::vector<WorkoutThread> loaded = settled(history().fetchExercisesForWorkouts(given));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded[0].workout && loaded[0].workout->exercisesLoaded()) << "the given exercises stay";
    EXPECT_EQ(loaded[1].id, "t2");
}
