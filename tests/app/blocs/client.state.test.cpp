#include "blocs/client.state.h"

#include "api/firestore/_base.h"
#include "blocs/message-thread.state.h"
#include "sdk/document-database.h"

#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/message-thread-fakes.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A client page's state over users and schedules that the test hands out.
class ClientStateTest : public ::testing::Test {
protected:
    std::map<std::string, User> users;
    ClientState::SchedulesListener deliverSchedules;
    std::vector<std::string> listenedFor;
    std::shared_ptr<QPromise<void>> pendingWrite;
    std::vector<std::optional<int64_t>> stored;

    void answerWrite(bool fails)
    {
        if (fails)
            pendingWrite->setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
        pendingWrite->finish();
    }

    ClientState::Services services()
    {
        ClientState::Services s;
        s.getUser = [this](const std::string &uid) {
            const auto found = users.find(uid);
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional<User>(found->second));
        };
        s.listenSchedules = [this](const std::string &uid, ClientState::SchedulesListener onChange) {
            listenedFor.push_back(uid);
            deliverSchedules = onChange;
            return firestore::silentListener();
        };
        s.updateUser = [this](const User &user) {
            stored.push_back(user.allowedReviewSubmissions);
            // Settled later, as the store answers.
            auto write = std::make_shared<QPromise<void>>();
            write->start();
            pendingWrite = write;
            return write->future();
        };
        return s;
    }
};

TEST_F(ClientStateTest, AClientGivenByUidKeepsThePlaceholderAndTheUidWhenNobodyIsFound)
{
    ClientState state(std::nullopt, std::string("ghost"), services());
    drainEvents();
    EXPECT_EQ(state.userId(), "ghost");
    EXPECT_EQ(state.user().uid, User::skeleton().uid) << "the placeholder stands";
    EXPECT_EQ(listenedFor, std::vector<std::string>{"ghost"});

    users["kai"].uid = "kai";
    users["kai"].username = "Kai";
    ClientState found(std::nullopt, std::string("kai"), services());
    drainEvents();
    EXPECT_EQ(found.user().username, "Kai");
    EXPECT_EQ(found.userId(), "kai");
}

TEST_F(ClientStateTest, TheProgramsLoadBesideTheRecordNotAfterIt)
{
    auto record = std::make_shared<QPromise<std::optional<User>>>();
    record->start();
    ClientState::Services s = services();
    s.getUser = [record](const std::string &) { return record->future(); };
    ClientState state(std::nullopt, std::string("kai"), s);
    drainEvents();
    EXPECT_EQ(listenedFor, std::vector<std::string>{"kai"}) << "listened to before the record came";
    User kai;
    kai.uid = "kai";
    record->addResult(kai);
    record->finish();
    drainEvents();
    EXPECT_EQ(listenedFor, std::vector<std::string>{"kai"}) << "and only once";
    EXPECT_EQ(state.user().uid, "kai");
}

TEST_F(ClientStateTest, ThreePlaceholderProgramsStandUntilEverySnapshotReplacesThem)
{
    User client;
    client.uid = "kai";
    ClientState state(client, std::nullopt, services());
    EXPECT_EQ(state.schedules().size(), 3u);
    EXPECT_TRUE(state.schedulesLoading());
    drainEvents();
    ASSERT_TRUE(deliverSchedules);
    QSignalSpy changed(&state, &ClientState::changed);
    deliverSchedules({std::make_shared<SequentialSchedule>(), std::make_shared<SequentialSchedule>()});
    EXPECT_EQ(state.schedules().size(), 2u);
    EXPECT_FALSE(state.schedulesLoading());
    deliverSchedules({});
    EXPECT_TRUE(state.schedules().empty());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(state.createScheduleForClient().uid, "kai") << "a new program is the client's";
}

TEST_F(ClientStateTest, AFailedAllowanceWritePutsTheOldValueBackAndPassesTheFailureOn)
{
    User client;
    client.uid = "kai";
    client.allowedReviewSubmissions = 3;
    ClientState state(client, std::nullopt, services());
    drainEvents();
    QFuture<void> first = state.setAllowedReviewSubmissions(5);
    answerWrite(false);
    settled(first);
    EXPECT_EQ(state.user().allowedReviewSubmissions, 5);

    QSignalSpy changed(&state, &ClientState::changed);
    QFuture<void> write = state.setAllowedReviewSubmissions(10);
    EXPECT_EQ(state.user().allowedReviewSubmissions, 10) << "the page shows the change at once";
    answerWrite(true);
    EXPECT_THROW(settled(write), std::runtime_error);
    EXPECT_EQ(state.user().allowedReviewSubmissions, 5) << "and the stored value once the write failed";
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(stored, (std::vector<std::optional<int64_t>>{5, 10}));
}

struct SetInputCase {
    const char *text;
    bool whole;
    std::optional<double> value;
    const char *error;
};

class SetInputEntries : public ::testing::TestWithParam<SetInputCase> {};

TEST_P(SetInputEntries, TakeANumberOrSayWhatIsWrong)
{
    const SetInputEntry entry = readSetInput(GetParam().text, GetParam().whole);
    EXPECT_EQ(entry.value, GetParam().value);
    EXPECT_EQ(entry.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(, SetInputEntries,
                         testing::Values(SetInputCase{"12", true, 12.0, ""}, SetInputCase{"12,5", false, 12.5, ""},
                                         SetInputCase{" 80.5 ", false, 80.5, ""}, SetInputCase{"12,5 kg", false, {}, "Enter a number"},
                                         SetInputCase{"12,5", true, {}, "Enter a number"}, SetInputCase{"", true, {}, "Required"},
                                         SetInputCase{"abc", false, {}, "Enter a number"}, SetInputCase{"-1", false, {}, "Enter a number"},
                                         SetInputCase{"0", true, 0.0, ""}));

TEST(SetInputTexts, RepsWithoutDecimalsAndTheWeightWithOne)
{
    ExerciseSet set;
    EXPECT_EQ(setInputRepsText(set), "");
    EXPECT_EQ(setInputWeightText(set), "");
    set.reps = 8;
    set.weight = 62.5;
    EXPECT_EQ(setInputRepsText(set), "8");
    EXPECT_EQ(setInputWeightText(set), "62.5");
}

/// The submission's screens as a test answers them, listing what they were asked to do.
class FakeSubmissionUi : public IStandaloneSubmissionUi {
public:
    std::vector<std::string> done;
    std::optional<ExercisePreset> preset;
    std::optional<std::string> video = "/tmp/set.mp4";
    bool confirmSet = true;
    bool retry = false;
    bool shown = true;
    /// The page closes once this step has run.
    std::string closesAfter;
    std::optional<Message> openedWith;

    QFuture<std::optional<ExercisePreset>> pickPreset() override
    {
        step("pickPreset");
        return QtFuture::makeReadyFuture(preset);
    }
    QFuture<void> selectProgression(std::shared_ptr<BaseExerciseWorkout>) override
    {
        step("progression");
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::optional<std::string>> pickVideo() override
    {
        step("pickVideo");
        return QtFuture::makeReadyFuture(video);
    }
    QFuture<bool> showSetInputDialog(std::shared_ptr<ExerciseSet> set, bool weighted) override
    {
        step(weighted ? "setDialog:weighted" : "setDialog");
        if (confirmSet) {
            set->reps = 5;
            set->weight = 80;
        }
        return QtFuture::makeReadyFuture(confirmSet);
    }
    QFuture<void> showUploadProgressWhile(std::function<QFuture<void>(std::function<void(double)>)> task,
                                          const QString &message) override
    {
        step("upload:" + message.toStdString());
        return task([](double) {});
    }
    QFuture<void> showSpinnerWhile(QFuture<void> work) override
    {
        step("spinner");
        return work;
    }
    QFuture<bool> offerRetry(const QString &) override
    {
        step("offerRetry");
        return QtFuture::makeReadyFuture(retry);
    }
    void openExerciseSetPage(const BaseExerciseWorkout &, const ExerciseSet &, const std::optional<MessageThread> &,
                             const std::optional<Message> &message) override
    {
        step("openReview");
        openedWith = message;
    }
    bool isShown() const override { return shown; }

private:
    void step(const std::string &name)
    {
        done.push_back(name);
        if (name.rfind(closesAfter, 0) == 0 && !closesAfter.empty())
            shown = false;
    }
};

/// A standalone submission over fakes: a coach ("coach") signed in on a client's page, or a user alone.
class StandaloneSubmissionTest : public ::testing::Test {
protected:
    FakeSubmissionUi ui;
    std::vector<std::string> stored;
    std::vector<Message> sent;
    int sendFailures = 0;
    bool uploadFails = false;
    int ids = 0;
    std::string signedIn = "coach";
    std::unique_ptr<MessageThreadState> threads;

    void SetUp() override
    {
        ExercisePreset squat;
        squat.id = "preset-squat";
        squat.isWeighted = true;
        ui.preset = squat;
        makeThreads();
    }

    void makeThreads()
    {
        MessageThreadState::Store store = silentMessageThreadsStore();
        store.getMessageThreadsForUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::vector<MessageThread>{}); };
        store.pushMessageThread = [](const MessageThread &) { return QtFuture::makeReadyFuture(); };
        store.pushMessage = [this](const Message &message, const std::string &) {
            sent.push_back(message);
            if (sendFailures > 0) {
                --sendFailures;
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
            }
            return QtFuture::makeReadyFuture();
        };
        threads = std::make_unique<MessageThreadState>(store, messageThreadsAccountOf(signedIn));
    }

    StandaloneSubmissionServices services()
    {
        StandaloneSubmissionServices s;
        s.signedInUid = [this] { return std::optional<std::string>(signedIn); };
        s.applyPreset = [](std::shared_ptr<BaseExerciseWorkout> exercise, const ExercisePreset &preset) {
            exercise->presetId = preset.id;
            exercise->isWeighted = preset.isWeighted;
            exercise->progressions = preset.progressions;
            return QtFuture::makeReadyFuture(exercise);
        };
        s.messageThreads = [this] { return threads.get(); };
        s.upload = [this](std::shared_ptr<FileAttachment> file, std::function<void(double)>) {
            if (uploadFails)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
            file->fileUrl = "https://cdn.example/set.mp4";
            return QtFuture::makeReadyFuture();
        };
        s.pushExerciseEntry = [this](const std::string &owner, const BaseExerciseWorkout &exercise) {
            stored.push_back(owner + ":" + exercise.entryId.value_or("") + ":" + std::to_string(exercise.sets.size()));
            return QtFuture::makeReadyFuture();
        };
        s.newId = [this] { return "id-" + std::to_string(++ids); };
        s.nowMs = [] { return int64_t(1'700'000'000'000); };
        return s;
    }

    User client(bool coached)
    {
        User user;
        user.uid = "kai";
        if (coached)
            user.coachUid = "coach";
        return user;
    }

    void submit(const std::string &owner, const User &user)
    {
        QFuture<void> flow = submitStandaloneExercise(ui, owner, user, services());
        ASSERT_TRUE(waitFor(flow));
        try {
            flow.waitForFinished();
        } catch (const std::exception &error) {
            failure = error.what();
        }
    }

    std::string failure;
};

struct SubmissionStop {
    const char *name;
    std::function<void(FakeSubmissionUi &)> arrange;
    std::vector<std::string> steps;
};

TEST_F(StandaloneSubmissionTest, EveryStepTheUserLeavesStopsTheFlowWithNothingStored)
{
    const SubmissionStop stops[] = {
        {"no preset", [](FakeSubmissionUi &ui) { ui.preset.reset(); }, {"pickPreset"}},
        {"no file", [](FakeSubmissionUi &ui) { ui.video.reset(); }, {"pickPreset", "pickVideo"}},
        {"the dialog cancelled", [](FakeSubmissionUi &ui) { ui.confirmSet = false; },
         {"pickPreset", "pickVideo", "setDialog:weighted"}},
        {"the page gone", [](FakeSubmissionUi &ui) { ui.closesAfter = "pickVideo"; }, {"pickPreset", "pickVideo"}},
    };
    for (const SubmissionStop &stop : stops) {
        SCOPED_TRACE(stop.name);
        ui = FakeSubmissionUi();
        ExercisePreset squat;
        squat.id = "preset-squat";
        squat.isWeighted = true;
        ui.preset = squat;
        stop.arrange(ui);
        stored.clear();
        submit("kai", client(true));
        EXPECT_EQ(ui.done, stop.steps);
        EXPECT_TRUE(stored.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(failure, "");
    }
}

TEST_F(StandaloneSubmissionTest, ACoachPostsTheClientsSetIntoTheirChatAndOpensItsReview)
{
    submit("kai", client(true));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ui.done, (std::vector<std::string>{"pickPreset", "pickVideo", "setDialog:weighted", "upload:Uploading video...",
                                                 "spinner", "openReview"}))
        << "no progression page for an exercise without progressions";
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].substr(0, 4), "kai:") << "stored as the owner's";
    ASSERT_EQ(sent.size(), 1u);
    const Message &message = sent[0];
    EXPECT_EQ(message.sendByUid, "kai") << "the submission stands as the client's";
    EXPECT_EQ(message.sendToUid, "coach");
    EXPECT_EQ(message.referencingPresetId, "preset-squat");
    EXPECT_EQ(message.mediaUrl, "https://cdn.example/set.mp4");
    ASSERT_TRUE(ui.openedWith);
    EXPECT_EQ(ui.openedWith->id, message.id) << "the review opens on the message";
}

TEST_F(StandaloneSubmissionTest, OwnSubmissionsAndClientsWithoutACoachGetNoMessage)
{
    signedIn = "kai";
    makeThreads();
    submit("kai", client(true));
    EXPECT_EQ(stored.size(), 1u) << "the user's own submission is stored";
    EXPECT_TRUE(sent.empty()) << "no thread with oneself";
    EXPECT_EQ(ui.done.back(), "openReview");
    EXPECT_FALSE(ui.openedWith);

    signedIn = "coach";
    makeThreads();
    ui = FakeSubmissionUi();
    ui.preset = ExercisePreset();
    submit("kai", client(false));
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_TRUE(sent.empty()) << "a client without a coach";
}

TEST_F(StandaloneSubmissionTest, AFailedUploadStoresNothing)
{
    uploadFails = true;
    submit("kai", client(true));
    EXPECT_EQ(failure, "unavailable");
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(StandaloneSubmissionTest, AFailedMessageKeepsTheEntryAndTryingAgainSendsTheSameMessageOnce)
{
    sendFailures = 1;
    ui.retry = true;
    submit("kai", client(true));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(stored.size(), 1u);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, sent[1].id) << "the same message again";
    EXPECT_EQ(ui.done.back(), "openReview");

    // Failing again ends the flow with the failure; the entry stays.
    sendFailures = 2;
    sent.clear();
    stored.clear();
    ui = FakeSubmissionUi();
    ui.preset = ExercisePreset();
    ui.retry = true;
    submit("kai", client(true));
    EXPECT_EQ(failure, "unavailable");
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(sent.size(), 2u) << "tried again once only";
    EXPECT_EQ(std::count(ui.done.begin(), ui.done.end(), "offerRetry"), 1);
}

TEST_F(StandaloneSubmissionTest, AnExerciseWithProgressionsAsksForTheProgressionDone)
{
    ExercisePreset levels;
    levels.id = "preset-levels";
    levels.progressions.emplace();
    levels.progressions->push_back(ValuePtr<Progression>(Progression()));
    ui.preset = levels;
    submit("kai", client(true));
    EXPECT_EQ(ui.done[1], "progression");
    EXPECT_EQ(ui.done[3], "setDialog") << "an unweighted exercise asks for the reps only";
}

} // namespace
