#include "blocs/workout.bloc.h"

#include "blocs/wearable.state.h"
#include "blocs/workout-session.h"
#include "blocs/workout-thread.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/preferences/preferences.service.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "sdk/preferences.client.h"
#include "logging/logging.h"
#include "utils/async-timer.h"

#include "signed-in-fixture.h"
#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/player-fakes.h"
#include "support/virtual-tick-source.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

using namespace movara;
using namespace movara::test_support;

namespace {

class RecordingReminder : public IUnfinishedWorkoutReminder {
public:
    QFuture<void> scheduleUnfinishedWorkoutReminder() override
    {
        ++scheduled;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> clearUnfinishedWorkoutReminder() override
    {
        ++cleared;
        return QtFuture::makeReadyFuture();
    }
    int scheduled = 0;
    int cleared = 0;
};

class RecordingAssistant : public IWorkoutAssistant {
public:
    void disposeInstance(const std::string &id) override { disposed.push_back(id); }
    void create(Setup setup) override { current = std::move(setup); }
    std::vector<std::string> disposed;
    std::optional<Setup> current;
};

Json workoutBlocWorkoutJson(const std::string &id, int exercises, int sets)
{
    Json list = Json::array();
    for (int e = 0; e < exercises; ++e) {
        Json setList = Json::array();
        for (int s = 0; s < sets; ++s)
            setList.push_back({{"id", id + "-" + std::to_string(e) + "-" + std::to_string(s)}});
        list.push_back({{"type", "BASE_EXERCISE"}, {"id", "ex" + std::to_string(e)}, {"name", "Exercise " + std::to_string(e)},
                        {"sets", setList}});
    }
    return {{"id", id}, {"name", "Workout " + id}, {"exercises", list}, {"currentExercise", 0}};
}

Json workoutBlocThreadJson(const std::optional<std::string> &creator, const Json &workout, const char *type = "SETS_AND_REPS")
{
    Json thread = {{"id", workout["id"]}, {"unreadMessages", Json::object()}, {"lastEdit", 1}, {"createdAt", 1},
                   {"workout", workout}, {"workoutType", type}};
    if (creator)
        thread["creatorUid"] = *creator;
    return thread;
}

Routine workoutBlocRoutine()
{
    return Routine::fromJson(Json::parse(R"({"id": "r1", "name": "Push Day", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "Dip", "sets": 3},
        {"type": "BASE_EXERCISE", "id": "b", "name": "Row", "sets": 2}]})"));
}

class WorkoutBlocTest : public SignedInTest {
protected:
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    RecordingReminder reminder;
    RecordingAssistant assistant;
    std::vector<std::string> deleted;
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    std::unique_ptr<WorkoutBloc> bloc;

    void SetUp() override
    {
        SignedInTest::SetUp();
        waitFor(settings.loadPreferences());
        bloc = std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services,
            .wearable = &wearable, .reminder = &reminder, .assistant = &assistant,
            .applyStatusWeights = [](Workout &, const QObject *, const std::optional<std::string> &) {
                return QtFuture::makeReadyFuture(true);
            },
            .deleteFile = [this](const std::string &path) {
                deleted.push_back(path);
                return QtFuture::makeReadyFuture();
            }});
    }

    void TearDown() override
    {
        bloc.reset();
        SignedInTest::TearDown();
    }

    std::optional<Json> storedRecord()
    {
        const auto found = preferences.values.find(WorkoutBloc::kUnfinishedWorkoutKey);
        if (found == preferences.values.end())
            return std::nullopt;
        return Json::parse(std::get<std::string>(found->second));
    }

    void store(const Json &thread) { preferences.values[WorkoutBloc::kUnfinishedWorkoutKey] = thread.dump(); }

    std::string signInAthlete(const Json &user = Json::object())
    {
        const std::string uid = signUpAccount("ada@example.com");
        Json document = {{"email", "ada@example.com"}};
        document.update(user);
        serverSet("Users/" + uid, document);
        EXPECT_TRUE(waitUntil([&] { return authState().hasUser() && authState().user()->email == "ada@example.com"; }));
        return uid;
    }
};

} // namespace

TEST_F(WorkoutBlocTest, RestoresOnlyAReadableRecordOfTheSignedInAthlete)
{
    // Nobody signed in: a record without a creator is theirs.
    settled(bloc->loadUnfinishedWorkout());
    EXPECT_EQ(reminder.cleared, 1) << "no record clears the reminder";
    EXPECT_FALSE(bloc->workoutPlayer());

    struct Case {
        const char *tag;
        Json record;
        bool restored;
    };
    Json missingLastEdit = workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 2));
    missingLastEdit.erase("lastEdit");
    const std::vector<Case> cases = {
        {"another athlete's", workoutBlocThreadJson("someone-else", workoutBlocWorkoutJson("w1", 1, 2)), false},
        {"without lastEdit", missingLastEdit, false},
        {"unreadable", Json("{not json"), false},
        {"circuit", workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 2), "CIRCUIT"), true},
        {"unknown type", workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 2), "JUGGLING"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        settled(bloc->stopWorkout());
        if (c.record.is_string())
            preferences.values[WorkoutBloc::kUnfinishedWorkoutKey] = c.record.get<std::string>();
        else
            store(c.record);
        settled(bloc->loadUnfinishedWorkout());
        EXPECT_EQ(bloc->workoutPlayer() != nullptr, c.restored);
        EXPECT_TRUE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey)) << "the record stays stored";
        if (c.restored) {
            EXPECT_EQ(bloc->workoutPlayer()->workout.id, "w1");
            EXPECT_EQ(wearable.workoutPlayer(), bloc->workoutPlayer());
            ASSERT_TRUE(assistant.current);
            EXPECT_EQ(assistant.current->instanceId, "workout-assistant");
        }
    }
}

TEST_F(WorkoutBlocTest, StartingWritesTheThreadByTheThreadRuleAndPersists)
{
    const std::string coachless = signInAthlete({{"coachUid", "coach-7"}});
    ASSERT_TRUE(settled(bloc->startWorkout(workoutBlocRoutine(), std::nullopt,
                                           SelectedScheduleEntry{"prog", 2, 5, "day", 1}, true)));
    drainEvents();
    ASSERT_TRUE(bloc->workoutPlayer());
    const WorkoutThread &own = *bloc->workoutThread();
    EXPECT_EQ(own.creatorUid, coachless);
    EXPECT_EQ(own.coachUid, "coach-7");
    EXPECT_EQ(own.activityType, "finished");
    EXPECT_EQ(own.lastEditUid, coachless);
    EXPECT_EQ(bloc->workoutPlayer()->workout.creatorUid, coachless);
    EXPECT_EQ(bloc->workoutPlayer()->workout.programId, "prog");
    EXPECT_EQ(bloc->workoutPlayer()->workout.startedForSchedulePhaseDayIndex, 5);
    EXPECT_TRUE(bloc->startedFromProgramPage());
    const auto record = storedRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["creatorUid"], coachless);
    EXPECT_EQ((*record)["workout"]["exercises"].size(), 2u);

    // For another athlete the signed-in user is the coach.
    ASSERT_TRUE(settled(bloc->startWorkout(workoutBlocRoutine(), std::string("client-1"))));
    EXPECT_EQ(bloc->workoutThread()->creatorUid, "client-1");
    EXPECT_EQ(bloc->workoutThread()->coachUid, coachless);
    EXPECT_EQ(bloc->startedForUid(), "client-1");
    EXPECT_FALSE(bloc->startedFromProgramPage());
}

TEST_F(WorkoutBlocTest, ACompletedSetIsPersistedAtOnce)
{
    ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
        workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 2, 3))))));
    drainEvents();
    preferences.values.clear();
    BaseExercisePlayer &current = *bloc->workoutPlayer()->currentBasePlayer();
    current.setReps(current.baseExercise().sets[0], 8);
    const auto record = storedRecord();
    ASSERT_TRUE(record) << "written in the same turn, before any debounce";
    EXPECT_EQ((*record)["workout"]["exercises"][0]["sets"][0]["reps"], 8);

    // Typed on, then ticked done within the second: the tick keeps the set as it stands.
    ExerciseSet &set = current.baseExercise().sets[0];
    set.setReps(12);
    set.weight = 45;
    set.timestamp = 1'700'000'000'000;
    current.startRestForSet(0);
    const auto ticked = storedRecord();
    ASSERT_TRUE(ticked);
    const Json &stored = (*ticked)["workout"]["exercises"][0]["sets"][0];
    EXPECT_EQ(stored.value("reps", Json()), 12);
    EXPECT_EQ(stored.value("weight", Json()), 45);
}

TEST_F(WorkoutBlocTest, ReplacingClampsTheCurrentExercise)
{
    ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
        workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 1))))));
    Workout replacement = Workout::fromJson(workoutBlocWorkoutJson("w2", 3, 1));
    replacement.currentExercise = 7;
    bloc->setWorkout(replacement);
    EXPECT_EQ(bloc->workoutPlayer()->workout.currentExercise, 2);
    EXPECT_EQ(bloc->workoutThread()->workout->id, "w2");
}

TEST_F(WorkoutBlocTest, StoppingRemovesTheRecordAndDeletesRecordingsOnlyWhenCancelled)
{
    const auto startWithRecording = [this] {
        ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
            workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 2))))));
        FileAttachment clip;
        clip.id = "clip-1";
        clip.fileType = "video";
        clip.setLocalFile("/tmp/clip-1.mp4");
        bloc->workoutPlayer()->workout.exercises()[0]->getBaseExercise().sets[0].attachment = clip;
        settled(bloc->persistUnfinishedWorkout());
        ASSERT_TRUE(storedRecord());
    };
    startWithRecording();
    EXPECT_TRUE(settled(bloc->stopWorkout(false)));
    drainEvents();
    EXPECT_TRUE(deleted.empty()) << "a finished workout's recordings stay for the upload queue";
    EXPECT_FALSE(storedRecord());
    EXPECT_FALSE(bloc->workoutPlayer());
    EXPECT_FALSE(bloc->workoutThread());
    EXPECT_EQ(assistant.disposed.back(), "workout-assistant");

    startWithRecording();
    EXPECT_TRUE(settled(bloc->stopWorkout(true)));
    drainEvents();
    EXPECT_EQ(deleted, std::vector<std::string>{"/tmp/clip-1.mp4"});
}

TEST_F(WorkoutBlocTest, AssistantChangesReachTheRecordAndAreRefusedWhenExercisesGetLost)
{
    ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
        workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 1))))));

    // A superset of two members whose second member cannot be read: 3 exercises sent, 2 kept.
    Json lossy = workoutBlocWorkoutJson("w1", 0, 0);
    lossy["exercises"] = Json::parse(R"([{"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "currentPlayerIndex": 0,
        "exercises": [{"type": "BASE_EXERCISE", "id": "m1", "name": "M1", "sets": []},
                      {"type": "BASE_EXERCISE", "id": "m2", "name": "M2 without its sets"}]}])");
    ChatMessage refused;
    refused.result = Json{{"modify_active_workout", lossy}};
    std::vector<std::string> logged;
    auto listening = Logger::listen([&logged](const LogRecord &record) { logged.push_back(record.message); });
    EXPECT_FALSE(bloc->applyAIModifications(refused));
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "AI workout modification dropped 1 of 3 exercises during parsing — not applying"),
              logged.end());
    EXPECT_EQ(bloc->workoutPlayer()->workout.exercises().size(), 1u);
    EXPECT_EQ(bloc->workoutPlayer()->workout.exercises()[0]->id, "ex0");

    ChatMessage accepted;
    accepted.result = Json{{"modify_active_workout", workoutBlocWorkoutJson("w1", 3, 1)}};
    ASSERT_TRUE(bloc->applyAIModifications(accepted));
    EXPECT_EQ(bloc->workoutPlayer()->exercisePlayers().size(), 3u);
    settled(bloc->persistUnfinishedWorkout());
    EXPECT_EQ((*storedRecord())["workout"]["exercises"].size(), 3u) << "a restart keeps the assistant's change";

    const auto context = Json::parse(*bloc->getWorkoutLLMContext());
    EXPECT_EQ(context["currentExerciseIndex"], 0);
    EXPECT_EQ(context["exercises"].size(), 3u);

    ChatMessage undo;
    undo.undoSnapshot = workoutBlocWorkoutJson("w1", 1, 1);
    undo.undoSnapshotKey = "modify_active_workout_before";
    bloc->undoAIModification(undo);
    drainEvents();
    EXPECT_EQ((*storedRecord())["workout"]["exercises"].size(), 1u);
    EXPECT_FALSE(undo.undoSnapshot);
}

TEST(WorkoutBlocCounts, CountsExercisesOfGroupsByJsonAndByRecord)
{
    const Json sent = Json::parse(R"([{"id": "a"}, {"id": "s", "exercises": [{"id": "m1"}, {"id": "m2", "exercises": [{"id": "x"}]}]}])");
    EXPECT_EQ(countJsonExercises(sent), 5);
    EXPECT_EQ(countJsonExercises(Json::object()), 0);
    const Workout parsed = Workout::fromJson(Json::parse(R"({"id": "w", "name": "W", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": []},
        {"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "currentPlayerIndex": 0, "exercises": [
            {"type": "BASE_EXERCISE", "id": "m1", "name": "M1", "sets": []},
            {"type": "BASE_EXERCISE", "id": "m2", "name": "M2", "sets": []}]}]})"));
    EXPECT_EQ(countParsedExercises(*parsed.storedExercises), 4);
}

TEST_F(WorkoutBlocTest, PendingReviewsCountOpenExercisesUntilTheWorkoutIsFinished)
{
    ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
        workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 2, 2))))));
    Workout &workout = bloc->workoutPlayer()->workout;
    workout.exercises()[0]->getBaseExercise().sets[0].reviewRequestedAt = 5;
    workout.exercises()[0]->getBaseExercise().sets[1].reviewRequestedAt = 6;
    workout.exercises()[1]->getBaseExercise().sets[0].reviewRequestedAt = 7;
    workout.exercises()[1]->getBaseExercise().workoutFinishedAt = 9;
    EXPECT_EQ(bloc->pendingReviewSubmissions(), 2);
    workout.finishedAt = 10;
    EXPECT_EQ(bloc->pendingReviewSubmissions(), 0);
}

// A real restart: a child process keeps the workout in the preferences file of the desktop's store, logs a
// set and is killed at once with SIGKILL; a fresh holder over the same file continues with the set.

namespace {

const char *const kRestartDirVariable = "MOVARA_WORKOUT_RESTART_DIR";

struct WorkoutBlocStore {
    explicit WorkoutBlocStore(const QString &file)
        : service(host::PreferencesService::create(hub.hostMessenger(), file)), preferences(appMessenger), settings(preferences)
    {
        waitFor(settings.loadPreferences());
    }
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    std::shared_ptr<host::PreferencesService> service;
    PreferencesClient preferences;
    AppSettings settings;
};

std::unique_ptr<WorkoutBloc> workoutBlocOnStore(WorkoutBlocStore &store, WorkoutBlocPlayerKit &kit, WearableState &wearable)
{
    return std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
        .preferences = &store.preferences, .settings = &store.settings, .playerServices = &kit.services,
        .wearable = &wearable,
        .applyStatusWeights = [](Workout &, const QObject *, const std::optional<std::string> &) {
            return QtFuture::makeReadyFuture(true);
        }});
}

} // namespace

TEST(WorkoutBlocRestartChild, LogsASetAndWaitsToBeKilled)
{
    const QByteArray dir = qgetenv(kRestartDirVariable);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs only as the child of the restart test";
    WorkoutBlocStore store(QString::fromUtf8(dir) + "/preferences.json");
    WorkoutBlocPlayerKit kit(store.settings);
    WearableState wearable;
    auto bloc = workoutBlocOnStore(store, kit, wearable);
    ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(
        workoutBlocThreadJson(std::nullopt, workoutBlocWorkoutJson("w1", 1, 3))))));
    ASSERT_TRUE(waitUntil([&] { return !store.preferences.getAll().isRunning(); }));
    BaseExercisePlayer &current = *bloc->workoutPlayer()->currentBasePlayer();
    current.setReps(current.baseExercise().sets[0], 12);
    // Well inside the player's one-second follow-up: only a write started by the set itself lands in time.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::printf("SET-LOGGED\n");
    std::fflush(stdout);
    QThread::sleep(60);
}

TEST(WorkoutBlocRestart, ASetLoggedRightBeforeAKillIsThereAfterTheRestart)
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kRestartDirVariable, dir.path());
    // The child runs its one case whatever shard or filter this run has.
    for (const char *variable : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_FILTER"})
        environment.remove(variable);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WorkoutBlocRestartChild.*"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!output.contains("SET-LOGGED") && elapsed.elapsed() < 30000) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("SET-LOGGED")) << output.toStdString();
    child.kill(); // SIGKILL
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    WorkoutBlocStore store(dir.filePath("preferences.json"));
    WorkoutBlocPlayerKit kit(store.settings);
    WearableState wearable;
    auto bloc = workoutBlocOnStore(store, kit, wearable);
    settled(bloc->loadUnfinishedWorkout());
    ASSERT_TRUE(bloc->workoutPlayer());
    EXPECT_EQ(bloc->workoutPlayer()->workout.exercises()[0]->getBaseExercise().sets[0].reps, 12.0);
}
