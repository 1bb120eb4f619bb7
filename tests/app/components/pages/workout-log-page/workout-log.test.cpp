#include "components/pages/workout-log-page/workout-log.view-model.h"

#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/exercises/summary-items/exercise-summaries.singleton.h"
#include "i18n/translations.generated.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace movara {
namespace {

using movara::test_support::drainEvents;

constexpr int64_t kLogStart = 1'700'000'000'000;

/// A stored thread of a workout by `creator`, with two logged exercises unless `withExercises` is false.
std::shared_ptr<const WorkoutThread> logThread(const std::string &creator, bool withExercises = true, Json extra = Json::object())
{
    Json workout = {{"id", "w1"},         {"name", "Leg Day"},           {"routineId", "r1"},
                    {"creatorUid", creator}, {"startedAt", kLogStart}, {"finishedAt", kLogStart + 3'725'000}};
    workout.update(extra);
    if (withExercises)
        workout["exercises"] = Json::array({{{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"name", "Squat"}, {"sets", Json::array()}},
                                            {{"type", "BASE_EXERCISE"}, {"id", "lunge"}, {"name", "Lunge"}, {"sets", Json::array()}}});
    return std::make_shared<const WorkoutThread>(
        WorkoutThread::fromJson({{"id", "w1"}, {"creatorUid", creator}, {"unreadMessages", Json::object()},
                                 {"lastEdit", kLogStart}, {"createdAt", kLogStart}, {"workout", workout}}));
}

QStringList menuActions(const WorkoutLogViewModel &log)
{
    QStringList actions;
    for (const QVariant &entry : log.menuEntries())
        actions.append(entry.toMap().value("action").toString());
    return actions;
}

class WorkoutLogTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    std::string signedIn = "athlete";
    std::vector<std::string> calls;
    std::function<QFuture<std::optional<WorkoutThread>>(const std::string &)> fetch;
    std::function<QFuture<std::optional<WorkoutThread>>(const WorkoutThread &)> loadExercises;
    std::function<QFuture<void>(const WorkoutThread &)> remove = [](const WorkoutThread &) { return QtFuture::makeReadyFuture(); };
    std::optional<User> creatorUser;
    /// The thread cache's copy, and what the log asked to hear of its changes.
    std::optional<WorkoutThread> cached;
    std::vector<std::function<void()>> cacheWatchers;

    std::unique_ptr<WorkoutLogViewModel> open(WorkoutLogInputs inputs, bool personalRecords = true)
    {
        WorkoutLogViewModel::Services s;
        s.getWorkout = [this](const std::string &id) {
            calls.push_back("fetch " + id);
            return fetch ? fetch(id) : QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
        };
        s.loadWorkoutExercises = [this](const WorkoutThread &thread) {
            calls.push_back("exercises " + thread.id);
            return loadExercises ? loadExercises(thread) : QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
        };
        s.deleteWorkoutThread = [this](const WorkoutThread &thread) {
            calls.push_back("delete " + thread.id);
            return remove(thread);
        };
        s.cachedThread = [this](const std::string &id) {
            return cached && cached->id == id ? &*cached : nullptr;
        };
        s.watchCachedThreads = [this](QObject *, std::function<void()> changed) {
            cacheWatchers.push_back(std::move(changed));
        };
        s.continueWorkout = [this](const WorkoutThread &thread) {
            calls.push_back("continue " + thread.id);
            return QtFuture::makeReadyFuture(true);
        };
        s.getUser = [this](const std::string &uid) {
            calls.push_back("user " + uid);
            return QtFuture::makeReadyFuture(creatorUser);
        };
        s.signedInUid = [this] { return signedIn.empty() ? std::nullopt : std::optional<std::string>(signedIn); };
        s.personalRecordsShown = personalRecords;
        s.openRoutine = [this](const std::string &id) { calls.push_back("routine " + id); };
        s.openWorkout = [this] { calls.push_back("workout page"); };
        s.openCoachClient = [this](const std::string &uid) { calls.push_back("client " + uid); };
        s.closePage = [this] { calls.push_back("close"); };
        s.dialogs = &dialogs;
        auto log = std::make_unique<WorkoutLogViewModel>(std::move(s), std::move(inputs));
        drainEvents();
        return log;
    }

    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
    void answerTop(const QVariant &value) { stack.close(top(DialogStack::DialogIdRole).toInt(), value); }
};

TEST(WorkoutLogDuration, CountsTheWholeElapsedTimeAndNothingWithoutBothTimes)
{
    struct Case {
        std::optional<int64_t> started;
        std::optional<int64_t> finished;
        const char *text;
    };
    const int64_t hour = 3'600'000;
    for (const Case &c : {Case{0, 25 * hour, "25:00:00"}, Case{0, 3'725'900, "01:02:05"}, Case{0, 0, "00:00:00"},
                          Case{std::nullopt, hour, ""}, Case{0, std::nullopt, ""}, Case{hour, 0, ""}})
        EXPECT_EQ(workoutLogDurationText(c.started, c.finished).toStdString(), c.text);
}

TEST_F(WorkoutLogTest, ASkippedDayShowsItsTextsWhateverIsGiven)
{
    fetch = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<WorkoutThread>(*logThread("athlete"))); };
    const auto byId = open({.workoutThreadId = "reset"});
    EXPECT_EQ(byId->status(), WorkoutLogViewModel::Skipped);
    EXPECT_EQ(byId->skippedTitle(), "This workout was skipped");
    EXPECT_EQ(byId->skippedText(), "No workout logs available");
    const auto withThread = open({.workoutThread = logThread("athlete"), .workoutThreadId = "reset"});
    EXPECT_EQ(withThread->status(), WorkoutLogViewModel::Skipped);
    EXPECT_TRUE(calls.empty()) << "nothing is fetched for a skipped day";
}

TEST_F(WorkoutLogTest, AnUnknownIdShowsThePlaceholderThenNotFound)
{
    QPromise<std::optional<WorkoutThread>> pending;
    fetch = [&pending](const std::string &) { return pending.future(); };
    pending.start();
    const auto log = open({.workoutThreadId = "nope"});
    EXPECT_EQ(log->status(), WorkoutLogViewModel::Loading);
    EXPECT_EQ(log->workoutName(), "Skeleton Workout Name") << "the placeholder is laid out under the shimmer";
    pending.addResult(std::nullopt);
    pending.finish();
    drainEvents();
    EXPECT_EQ(log->status(), WorkoutLogViewModel::NotFound);
    EXPECT_EQ(log->notFoundText(), "This Workout does not exist!");

    fetch = [](const std::string &) {
        return QtFuture::makeExceptionalFuture<std::optional<WorkoutThread>>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    EXPECT_EQ(open({.workoutThreadId = "w1"})->status(), WorkoutLogViewModel::NotFound) << "a failed fetch too";
}

TEST_F(WorkoutLogTest, AThreadWithoutExercisesShowsAtOnceAndLoadsThem)
{
    QPromise<std::optional<WorkoutThread>> exercises;
    exercises.start();
    loadExercises = [&exercises](const WorkoutThread &) { return exercises.future(); };
    const auto log = open({.workoutThread = logThread("athlete", false, {{"note", "felt strong"}})});
    EXPECT_EQ(log->status(), WorkoutLogViewModel::Shown);
    EXPECT_EQ(log->workoutName(), "Leg Day");
    EXPECT_EQ(log->durationText(), "01:02:05");
    EXPECT_TRUE(log->showsNoteNarrow());
    EXPECT_TRUE(log->summary().value<WorkoutSummaryLook>().loading) << "the list waits with its spinner";
    EXPECT_EQ(calls, std::vector<std::string>{"exercises w1"});

    exercises.addResult(*logThread("athlete"));
    exercises.finish();
    drainEvents();
    const auto summary = log->summary().value<WorkoutSummaryLook>();
    EXPECT_FALSE(summary.loading);
    EXPECT_EQ(summary.exercises.size(), 2);

    // A thread given with its exercises loads nothing more.
    calls.clear();
    open({.workoutThread = logThread("athlete")});
    EXPECT_TRUE(calls.empty());
}

TEST_F(WorkoutLogTest, AnUploadThatChangesTheCachedThreadGivesTheShownSetItsVideoAndKeepsTheNote)
{
    const Json localVideo = FileAttachment::fromLocalFile("/pending/clip.mp4", "video", true).toJson();
    const Json sets = Json::array({{{"id", "s1"}, {"reps", 8}, {"attachment", localVideo}}, {{"id", "s2"}, {"reps", 6}}});
    const Json exercises = Json::array({{{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"name", "Squat"}, {"sets", sets}}});
    const auto shown = logThread("athlete", false, {{"exercises", exercises}});
    const auto log = open({.workoutThread = shown});
    ASSERT_EQ(cacheWatchers.size(), 1u);
    WorkoutTextFieldsViewModel *note = log->noteFields();
    const auto fileUrlOf = [&log](int set) {
        const QVariantMap workout = log->workoutJson().toMap();
        return workout["exercises"].toList()[0].toMap()["sets"].toList()[set].toMap()["attachment"].toMap()["fileUrl"];
    };
    int changes = 0;
    QObject::connect(log.get(), &WorkoutLogViewModel::threadChanged, [&changes] { ++changes; });

    // Another thread's change, or one that leaves this thread's recordings as they are, redraws nothing.
    cached = *shown;
    cached->id = "other";
    cacheWatchers[0]();
    cached = *shown;
    cacheWatchers[0]();
    EXPECT_EQ(changes, 0);

    const Json uploaded = FileAttachment::fromUploadedFile("clip.mp4", "video", "https://cdn/clip.mp4", "v1").toJson();
    Json stored = shown->toJson();
    stored["workout"]["exercises"][0]["sets"][0]["attachment"] = uploaded;
    stored["workout"]["exercises"][0]["sets"][1]["reps"] = 99;
    cached = WorkoutThread::fromJson(stored);
    cacheWatchers[0]();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fileUrlOf(0), "https://cdn/clip.mp4") << "the uploaded video replaces the removed local file";
    EXPECT_EQ(log->workoutJson().toMap()["exercises"].toList()[0].toMap()["sets"].toList()[1].toMap()["reps"], 6)
        << "only the recordings are taken";
    EXPECT_EQ(log->noteFields(), note) << "a note being typed stays";
}

// The muscle map reads the shown record itself: empty while the log loads, a state of the fetched workout's
// muscles once it is shown, and a new state (filter and selection start over) for each change of the thread.
TEST_F(WorkoutLogTest, TheMuscleMapFollowsTheShownWorkoutWithAStateOfItsOwn)
{
    const Json sets = Json::array({{{"id", "s1"}, {"reps", 8}}, {{"id", "s2"}, {"reps", 6}}});
    const Json exercises = Json::array({{{"type", "BASE_EXERCISE"}, {"id", "bench"}, {"name", "Bench"}, {"sets", sets},
                                         {"muscleGroups", {"Chest"}}, {"secondaryMuscleGroups", {"Tricep"}}}});
    const auto thread = logThread("athlete", false, {{"exercises", exercises}});
    QPromise<std::optional<WorkoutThread>> pending;
    pending.start();
    fetch = [&pending](const std::string &) { return pending.future(); };
    const auto log = open({.workoutThreadId = "w1"});
    WorkoutLogAnatomyViewModel *anatomy = log->anatomy();
    ASSERT_NE(anatomy, nullptr);
    EXPECT_TRUE(anatomy->isEmpty()) << "the placeholder has no muscles to show";

    pending.addResult(*thread);
    pending.finish();
    drainEvents();
    ASSERT_FALSE(anatomy->isEmpty());
    EXPECT_EQ(log->anatomy(), anatomy) << "one map model for every layout of the log";
    anatomy::AnatomyViewState *first = anatomy->state();

    Json stored = thread->toJson();
    stored["workout"]["exercises"][0]["sets"][0]["attachment"] =
        FileAttachment::fromUploadedFile("clip.mp4", "video", "https://cdn/clip.mp4", "v1").toJson();
    cached = WorkoutThread::fromJson(stored);
    ASSERT_EQ(cacheWatchers.size(), 1u);
    cacheWatchers[0]();
    ASSERT_FALSE(anatomy->isEmpty());
    EXPECT_NE(anatomy->state(), first) << "a changed thread starts the map over";
}

TEST_F(WorkoutLogTest, AnEmptyNoteShowsInTheWideLayoutOnly)
{
    const auto empty = open({.workoutThread = logThread("athlete", true, {{"note", ""}})});
    EXPECT_TRUE(empty->showsNoteWide());
    EXPECT_FALSE(empty->showsNoteNarrow());
    const auto none = open({.workoutThread = logThread("athlete")});
    EXPECT_FALSE(none->showsNoteWide());
    EXPECT_FALSE(none->showsNoteNarrow());
    // The note is edited on the shown workout only.
    empty->noteFields()->setNote("typed");
    EXPECT_EQ(empty->thread().workout->note, "typed");
    EXPECT_TRUE(empty->showsNoteNarrow());
}

TEST_F(WorkoutLogTest, TheAthleteChipIsForAnotherCreatorOnly)
{
    creatorUser = User::fromJson({{"uid", "client"}, {"username", "Mia"}});
    const auto own = open({.workoutThread = logThread("athlete")});
    EXPECT_FALSE(own->showsAthlete());
    EXPECT_TRUE(calls.empty()) << "the own workout asks for no user";

    signedIn = "coach";
    const auto client = open({.workoutThread = logThread("client")});
    ASSERT_TRUE(client->showsAthlete());
    EXPECT_EQ(client->athleteName(), "Mia");
    EXPECT_EQ(client->athleteSubtitle(), "Finished Workout");
    client->openAthlete();
    EXPECT_EQ(calls, (std::vector<std::string>{"user client", "client client"}));

    creatorUser.reset();
    EXPECT_FALSE(open({.workoutThread = logThread("client")})->showsAthlete()) << "an unknown user has no chip";
}

TEST_F(WorkoutLogTest, TheMenuOffersTheDayActionsAndContinuingToTheCreatorOnly)
{
    const auto plain = open({.workoutThread = logThread("athlete")});
    EXPECT_EQ(menuActions(*plain), (QStringList{"viewRoutine", "continueWorkout", "workoutNote"}));
    EXPECT_EQ(plain->menuEntries()[1].toMap().value("text").toString(), "Continue Workout");

    int marked = 0;
    int removed = 0;
    const auto day = open({.workoutThread = logThread("athlete"), .onRemoveDay = [&removed] { ++removed; },
                           .onMarkCompleted = [&marked] { ++marked; }, .isCompleted = true});
    EXPECT_EQ(menuActions(*day), (QStringList{"markCompleted", "removeDay", "viewRoutine", "continueWorkout", "workoutNote"}));
    EXPECT_EQ(day->menuEntries()[0].toMap().value("text").toString(), "Mark Uncompleted");
    day->activateMenuEntry("markCompleted");
    day->activateMenuEntry("removeDay");
    day->activateMenuEntry("viewRoutine");
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(calls.back(), "routine r1");

    // Without `isCompleted` a day cannot tell which way to mark.
    EXPECT_EQ(menuActions(*open({.workoutThread = logThread("athlete"), .onMarkCompleted = [] {}})),
              (QStringList{"viewRoutine", "continueWorkout", "workoutNote"}));

    signedIn = "coach";
    const auto other = open({.workoutThread = logThread("client")});
    EXPECT_EQ(menuActions(*other), (QStringList{"viewRoutine", "workoutNote"}));
    EXPECT_FALSE(other->canDelete());
    calls.clear();
    other->continueWorkout();
    other->deleteLog();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(calls.empty()) << "another user's log is neither continued nor deleted";
}

TEST_F(WorkoutLogTest, ContinuingClosesTheLogAndOpensTheWorkout)
{
    const auto log = open({.workoutThread = logThread("athlete")});
    log->activateMenuEntry("continueWorkout");
    drainEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"continue w1", "close", "workout page"}));
}

TEST_F(WorkoutLogTest, DeletingWaitsForTheStoreAndStaysWithTheErrorWhenItFails)
{
    QPromise<void> deletion;
    remove = [&deletion](const WorkoutThread &) { return deletion.future(); };
    deletion.start();
    const auto log = open({.workoutThread = logThread("athlete")});
    ASSERT_TRUE(log->canDelete());
    log->deleteLog();
    drainEvents();
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Delete Workout Log permanently?");
    answerTop(false);
    drainEvents();
    EXPECT_TRUE(calls.empty()) << "cancelled";

    log->deleteLog();
    drainEvents();
    answerTop(true);
    drainEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"delete w1"});
    EXPECT_TRUE(log->isBusy());
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Spinner);
    deletion.setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
    deletion.finish();
    drainEvents();
    EXPECT_FALSE(log->isBusy());
    EXPECT_EQ(calls, std::vector<std::string>{"delete w1"}) << "the page stays";
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Message) << "the error is shown";
    answerTop({});

    remove = [](const WorkoutThread &) { return QtFuture::makeReadyFuture(); };
    log->deleteLog();
    drainEvents();
    answerTop(true);
    drainEvents();
    EXPECT_EQ(calls.back(), "close");
}

TEST_F(WorkoutLogTest, AchievementsFollowTheFinishAndTheRecordsSwitch)
{
    const auto after = open({.workoutThread = logThread("athlete"), .isAfterWorkout = true}, false);
    EXPECT_TRUE(after->showsAchievements());
    EXPECT_FALSE(after->showsNewRecords()) << "the records switch is off";
    EXPECT_EQ(after->title(), "Workout Done");
    EXPECT_EQ(after->doneLabel(), "WORKOUT DONE");
    EXPECT_TRUE(open({.workoutThread = logThread("athlete"), .isAfterWorkout = true}, true)->showsNewRecords());
    const auto later = open({.workoutThread = logThread("athlete")});
    EXPECT_FALSE(later->showsAchievements());
    EXPECT_EQ(later->title(), "Workout Logs");
    EXPECT_FALSE(open({.workoutThreadId = "w9", .isAfterWorkout = true})->showsAchievements()) << "nothing to show yet";
}

TEST_F(WorkoutLogTest, CardioAndFollowAlongWorkoutsHaveTheCardioSummary)
{
    EXPECT_FALSE(open({.workoutThread = logThread("athlete")})->showsCardioSummary());
    EXPECT_TRUE(open({.workoutThread = logThread("athlete", true, {{"workoutType", "CARDIO"}})})->showsCardioSummary());
    auto followAlong = std::make_shared<WorkoutThread>(*logThread("athlete"));
    followAlong->workoutType = WorkoutType::FOLLOW_ALONG;
    EXPECT_TRUE(open({.workoutThread = followAlong})->showsCardioSummary());
}

TEST(WorkoutLogLayout, SplitsIntoTwoColumnsFrom992)
{
    EXPECT_FALSE(WorkoutLogViewModel::isWideLayout(991));
    EXPECT_TRUE(WorkoutLogViewModel::isWideLayout(992));
}

} // namespace
} // namespace movara
