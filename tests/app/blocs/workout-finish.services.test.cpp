#include "blocs/workout-finish.services.h"

#include "blocs/evolution-progress-delta.state.h"
#include "blocs/exercise-status.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/recording-upload-queue.state.h"
#include "blocs/schedule-environment.h"
#include "blocs/schedule-joins.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/workout-page/finish/finishing-workout-progress.dialog.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/workout.player.h"

#include "signed-in-fixture.h"
#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/schedule-fixture.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The App's own finish over the embedded back end: the schedule status cache listening to the store, the
/// schedule logic joined to it, the durable upload queue, the coach's chat and the progress dialog, wired as
/// the running App wires them.
class AppWorkoutFinishTest : public SignedInTest {
protected:
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    ExerciseStatusState::Instance::Scope statuses{std::make_unique<ExerciseStatusState>()};
    EvolutionProgressDeltaState deltaState;
    EvolutionProgressDeltaState::Instance::Scope deltas{deltaState};
    AppScheduleEnvironment environment{{.auth = nullptr, .notifications = nullptr, .settings = &settings}};
    std::unique_ptr<ModelServicesScope> withSchedules;
    std::optional<ScheduleStatusState::Instance::Scope> schedules;
    std::optional<MessageThreadState::Instance::Scope> messageThreads;
    std::unique_ptr<RecordingUploadQueue> uploads;
    std::unique_ptr<AppWorkoutFinishServices> finishServices;
    std::unique_ptr<WorkoutBloc> bloc;
    DialogStack stack;
    int dialogsShown = 0;
    std::unique_ptr<FinishingWorkoutProgressDialog> dialog;
    std::unique_ptr<WorkoutFinishExtensionNew> finish;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        waitFor(settings.loadPreferences());
        settings.setStoreVideoRecording(true);
        ModelServices installed = modelServices();
        installed.schedules = &environment;
        installed.appDataFolder = std::filesystem::path(dir.path().toStdString());
        withSchedules = std::make_unique<ModelServicesScope>(installed);
        environment.joinScheduleCache(scheduleJoins::scheduleCache());
        joinScheduleEvolutionChecks(environment);
        uploads = std::make_unique<RecordingUploadQueue>(RecordingUploadQueue::Services{
            .preferences = &preferences, .documentsDirectory = [this] { return dir.path().toStdString(); }});
        finishServices = std::make_unique<AppWorkoutFinishServices>(AppWorkoutFinishServices::Services{.uploads = uploads.get()});
        bloc = std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
            .recordings = uploads.get(), .schedules = finishServices.get(),
            .applyStatusWeights = [](Workout &, const QObject *, const std::optional<std::string> &) {
                return QtFuture::makeReadyFuture(true);
            }});
        QObject::connect(&stack, &DialogStack::countChanged, [this] { dialogsShown += stack.count() > 0 ? 1 : 0; });
        dialog = std::make_unique<FinishingWorkoutProgressDialog>([this] { return &stack; },
                                                                  [this]() -> WorkoutBloc & { return *bloc; });
        finish = std::make_unique<WorkoutFinishExtensionNew>(
            *bloc, WorkoutFinishExtensionNew::Services{.dialog = dialog.get(), .finish = finishServices.get()});
    }
    void TearDown() override
    {
        finish.reset();
        dialog.reset();
        bloc.reset();
        finishServices.reset();
        uploads.reset();
        messageThreads.reset();
        schedules.reset();
        withSchedules.reset();
        SignedInTest::TearDown();
    }

    /// Signs an athlete in, with a program started today whose first day is a push day, and waits until
    /// the schedule status cache holds it.
    void signInWithProgram(const Json &user = Json::object())
    {
        uid = signInMember("kai@example.com", user);
        ASSERT_TRUE(authState().hasUser());
        messageThreads.emplace(std::make_unique<MessageThreadState>());
        SequentialSchedule program = test::startedSchedule({test::phaseOf("PQ.P...")}, QDateTime::currentMSecsSinceEpoch());
        program.id = "prog";
        program.uid = uid;
        program.organizationId = "org1";
        // The coaching platform keeps schedules in one collection, each naming its athlete.
        serverSet("ScheduleStatus/prog", program.toJson());
        ScheduleStatusState::Services services;
        services.backend = [] { return AppBackend::firestore; };
        services.updateEvolutions = scheduleJoins::updateEvolutions;
        services.markWorkoutAsFinished = scheduleJoins::markWorkoutAsFinished;
        schedules.emplace(std::make_unique<ScheduleStatusState>(std::move(services)));
        ASSERT_TRUE(waitUntil([] { return ScheduleStatusState::instance().getScheduleStatusSync("prog") != nullptr; }));
    }

    /// Runs the program's first day: two exercises of two sets, the first set recorded by the camera.
    void runProgramDay()
    {
        Json exercises = Json::array();
        for (const char *id : {"push", "pull"}) {
            exercises.push_back({{"type", "BASE_EXERCISE"}, {"id", id}, {"name", id}, {"presetId", std::string("p-") + id},
                                 {"sets", Json::array({{{"id", std::string(id) + "-1"}, {"reps", 8}, {"note", "Felt easy"}},
                                                       {{"id", std::string(id) + "-2"}, {"reps", 9}}})}});
        }
        Json workout = {{"id", "w1"}, {"name", "Push Day"}, {"routineId", "P"}, {"exercises", exercises},
                        {"startedAt", QDateTime::currentMSecsSinceEpoch()}, {"programId", "prog"},
                        {"startedForProgramPhaseIndex", 0}, {"startedForSchedulePhaseDayIndex", 0}};
        Json thread = {{"id", "w1"}, {"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", 1},
                       {"createdAt", 1}, {"workout", workout}};
        if (authState().user()->coachUid)
            thread["coachUid"] = *authState().user()->coachUid;
        ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(thread))));
        QDir(dir.path()).mkpath("camera");
        QFile clip(dir.filePath("camera/clip-1.mp4"));
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        clip.write("frames");
        clip.close();
        FileAttachment recording = FileAttachment::fromLocalFile(clip.fileName().toStdString(), "video", true);
        bloc->workoutPlayer()->workout.exercises()[0]->getBaseExercise().sets[0].attachment = recording;
        settled(bloc->persistUnfinishedWorkout());
    }

    const ScheduleEntry &firstDay(const SequentialSchedule &schedule) const { return (*schedule.phases)[0].schedule[0]; }
};

} // namespace

TEST_F(AppWorkoutFinishTest, TheAppFinishesAProgramDayIntoEntriesThreadScheduleAndQueue)
{
    ASSERT_NO_FATAL_FAILURE(signInWithProgram());
    ASSERT_NO_FATAL_FAILURE(runProgramDay());
    const std::string recordingId = *bloc->workoutPlayer()->workout.exercises()[0]->getBaseExercise().sets[0].attachment->id;
    EXPECT_TRUE(QFile::exists(dir.filePath(QString("pending-recordings/%1.mp4").arg(QString::fromStdString(recordingId)))))
        << "the running workout's recording was made durable before the record was written";

    ASSERT_TRUE(settled(finish->finishWorkout()));
    drainEvents();

    // The entries and the thread with its exercises.
    const WorkoutThread done = *bloc->lastFinishedThread();
    Workout performed = *done.workout;
    std::vector<std::string> entryIds;
    for (BaseExerciseWorkout *exercise : performed.getCurrentBaseExercises())
        entryIds.push_back(exercise->entryId.value_or(""));
    ASSERT_EQ(entryIds.size(), 2u);
    for (const std::string &entryId : entryIds)
        EXPECT_EQ(stored("Users/" + uid + "/ExerciseEntries/" + entryId)["workoutName"], "Push Day") << entryId;
    EXPECT_EQ(stored("WorkoutThreads/w1/Exercises/Exercises")["exercises"].size(), 2u);

    // The schedule day is recorded in the store and in the cache that every page reads.
    ASSERT_TRUE(waitUntil([&] {
        const Json program = stored("ScheduleStatus/prog");
        return program.is_object() && program.value(Json::json_pointer("/phases/0/schedule/0/workoutId"), "") == "w1";
    }));
    const SchedulePtr cached = ScheduleStatusState::instance().getScheduleStatusSync("prog");
    ASSERT_TRUE(cached);
    EXPECT_EQ(firstDay(*cached).workoutId, "w1");
    EXPECT_EQ(firstDay(*cached).finishedAt, done.workout->finishedAt);
    EXPECT_TRUE(deltaState.hasSnapshot("w1")) << "the evolution snapshot was taken from the cached schedule";

    // The recorded set waits, durable, in the upload queue, under its entry.
    ASSERT_EQ(uploads->jobs().size(), 1u);
    EXPECT_EQ(uploads->jobs()[0].entryId, entryIds[0]);
    EXPECT_EQ(uploads->jobs()[0].setId, "push-1");
    EXPECT_EQ(uploads->jobs()[0].uid, uid);
    EXPECT_TRUE(preferences.values.contains(RecordingUploadQueue::kQueueKey));

    // The progress dialog was shown once and is gone; the workout is stopped.
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(bloc->workoutPlayer());
    EXPECT_FALSE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));
}

TEST_F(AppWorkoutFinishTest, TheProgressDialogWaitsUntilAnAnsweredDialogIsGone)
{
    // The finish dialog answers at its click and plays its exit while the finish starts.
    const DialogStack::Shown finishDialog = stack.show({});
    stack.answer(finishDialog.id, true);
    dialog->show();
    drainEvents();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(stack.count(), 1) << "two modal dialogs would cross";
    stack.close(finishDialog.id, true);
    drainEvents();
    EXPECT_TRUE(dialog->isOpen()) << "shown once the exit is over, with the work still running";
    dialog->close();
    EXPECT_EQ(stack.count(), 0);

    // Work that ends before the exit is over shows none.
    const DialogStack::Shown next = stack.show({});
    stack.answer(next.id, true);
    dialog->show();
    dialog->close();
    stack.close(next.id, true);
    drainEvents();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(AppWorkoutFinishTest, TheCoachGetsTheWorkoutAndItsNotedSetsInOneThread)
{
    ASSERT_NO_FATAL_FAILURE(signInWithProgram({{"coachUid", "coach-9"}}));
    ASSERT_NO_FATAL_FAILURE(runProgramDay());
    ASSERT_TRUE(settled(finish->finishWorkout()));
    drainEvents();

    const WorkoutThread done = *bloc->lastFinishedThread();
    Workout workout = *done.workout;
    const ExerciseSet &recorded = workout.getCurrentBaseExercises()[0]->sets[0];
    ASSERT_TRUE(recorded.submissionMessageThreadId);
    const std::string chat = *recorded.submissionMessageThreadId;
    const Json thread = stored("MessageThreads/" + chat);
    ASSERT_TRUE(thread.is_object()) << "the thread made for the finish is stored with its first messages";
    EXPECT_EQ(thread["participantUids"], Json::array({uid, "coach-9"}));
    ASSERT_EQ(uploads->jobs().size(), 1u);
    ASSERT_TRUE(uploads->jobs()[0].coach);
    EXPECT_EQ(uploads->jobs()[0].coach->messageThreadId, chat) << "the uploads name the same thread";

    // The workout message and the noted set; the recorded set is left to the upload queue, which posts it
    // once its video is up.
    int messages = 0;
    bool workoutMessage = false;
    bool notedSet = false;
    const QuerySnapshot listed = settled(documents.collection("MessageThreads").doc(chat).collection("Messages").get());
    for (const DocumentSnapshot &message : listed.docs) {
        ++messages;
        workoutMessage |= message.data.value("referenceWorkoutId", "") == "w1" && !message.data.contains("referencingSetId");
        notedSet |= message.data.value("referencingSetId", "") == "pull-1" && message.data.value("body", "") == "Felt easy";
        EXPECT_NE(message.data.value("referencingSetId", ""), "push-1") << "a recording waiting for its upload";
    }
    EXPECT_EQ(messages, 2);
    EXPECT_TRUE(workoutMessage);
    EXPECT_TRUE(notedSet);

    EXPECT_THROW(settled(finishServices->getMessageThreadForUser(uid)), std::runtime_error) << "no thread with oneself";
}
