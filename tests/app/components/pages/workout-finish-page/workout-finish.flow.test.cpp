#include "components/pages/workout-finish-page/workout-finish.flow.h"

#include "models/schedule/sequential-schedule.model.h"

#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace movara;
using namespace movara::test_support;

namespace {

/// Records every dialog and move in one list, in order, and answers the dialogs from scripted queues.
class RecordingFinishUi : public IWorkoutFinishUi {
public:
    FinishDialogShown showFinishDialog() override
    {
        events.push_back("finish dialog");
        if (!holdDialogExit)
            return {QtFuture::makeReadyFuture(finishAnswer), QtFuture::makeReadyFuture()};
        dialogExit = std::make_shared<QPromise<void>>();
        dialogExit->start();
        return {QtFuture::makeReadyFuture(finishAnswer), dialogExit->future()};
    }
    /// The held finish dialog ends its exit and is gone.
    void endDialogExit()
    {
        events.push_back("finish dialog gone");
        dialogExit->finish();
    }
    void showNotSignedInDialog() override { events.push_back("not signed in"); }
    QFuture<StatusNotUpdatedAnswer> showStatusNotUpdatedDialog() override
    {
        events.push_back("status not updated");
        StatusNotUpdatedAnswer answer = statusAnswers.empty() ? StatusNotUpdatedAnswer::dismissed : statusAnswers.front();
        if (!statusAnswers.empty())
            statusAnswers.pop_front();
        return QtFuture::makeReadyFuture(answer);
    }
    void showErrorDialog(const std::string &error) override { events.push_back("error: " + error); }
    QFuture<bool> confirmDiscard() override
    {
        events.push_back("confirm discard");
        return QtFuture::makeReadyFuture(discardConfirmed);
    }
    void closeWorkoutRoute() override { events.push_back("close workout route"); }
    void pushHome() override { events.push_back("push home"); }
    void closeTopRoute() override { events.push_back("close top route"); }
    QFuture<void> openWorkoutLog(const WorkoutThread &thread) override
    {
        events.push_back("log " + thread.id);
        if (!logGoesUnleft)
            return QtFuture::makeReadyFuture();
        // The page goes without settling its wait, as when the App closes under it: the promise is dropped.
        QPromise<void> left;
        left.start();
        return left.future();
    }
    QFuture<void> showPhaseCompletedDialog(const SequentialSchedule &, int64_t phaseIndex) override
    {
        events.push_back("phase completed " + std::to_string(phaseIndex));
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> showProgramCompletedDialog(const SequentialSchedule &) override
    {
        events.push_back("program completed");
        return QtFuture::makeReadyFuture();
    }

    std::vector<std::string> events;
    FinishDialogAnswer finishAnswer = FinishDialogAnswer::finish;
    std::deque<StatusNotUpdatedAnswer> statusAnswers;
    bool discardConfirmed = true;
    bool logGoesUnleft = false;
    /// The finish dialog answers at once but plays its exit until endDialogExit.
    bool holdDialogExit = false;
    std::shared_ptr<QPromise<void>> dialogExit;
};

class WorkoutFinishFlowTest : public ::testing::Test {
protected:
    WorkoutFinishFlow &flow()
    {
        if (!m_flow) {
            auto &events = ui.events;
            m_flow = std::make_unique<WorkoutFinishFlow>(
                WorkoutFinishFlow::Services{
                    .isSignedIn = [this] { return signedIn; },
                    .persistUnfinishedWorkout =
                        [&events] {
                            events.push_back("persist");
                            return QtFuture::makeReadyFuture();
                        },
                    .finishingSequence =
                        [this, &events]() -> QFuture<bool> {
                            events.push_back("sequence");
                            if (sequenceResults.empty())
                                return QtFuture::makeExceptionalFuture<bool>(
                                    std::make_exception_ptr(std::runtime_error("storage down")));
                            const bool result = sequenceResults.front();
                            sequenceResults.pop_front();
                            if (result)
                                finishedThread = WorkoutThread{.id = "thread-1"};
                            return QtFuture::makeReadyFuture(result);
                        },
                    .takeFinishedThread = [this] { return std::exchange(finishedThread, std::nullopt); },
                    .startedFromProgramPage = [this] { return fromProgramPage; },
                    .finishWithoutUpdatingStatus = [&events] { events.push_back("drop workout"); },
                    .discardWorkout =
                        [this, &events] {
                            events.push_back("discard");
                            return discardDone.future();
                        },
                    .takePendingCompletionSchedule = [this] { return std::exchange(pending, nullptr); },
                    .reportFatal = [&events](const std::string &message,
                                             const std::string &error) { events.push_back("report " + message + ": " + error); },
                },
                ui);
        }
        return *m_flow;
    }

    /// A program of `phases` phases whose phase `ack` awaits acknowledgement.
    static SchedulePtr completed(int phases, int64_t ack)
    {
        Json list = Json::array();
        for (int i = 0; i < phases; ++i)
            list.push_back({{"id", "p" + std::to_string(i)}, {"title", "Phase " + std::to_string(i)}, {"schedule", Json::array()}});
        auto schedule = SequentialSchedule::fromJson(Json{{"id", "program"}, {"phases", list}});
        schedule->pendingPhaseCompletionAckIndex = ack;
        return schedule;
    }

    RecordingFinishUi ui;
    bool signedIn = true;
    bool fromProgramPage = false;
    std::deque<bool> sequenceResults{true};
    std::optional<WorkoutThread> finishedThread;
    SchedulePtr pending;
    QPromise<bool> discardDone;
    std::unique_ptr<WorkoutFinishFlow> m_flow;
};

struct FinishedCase {
    const char *name;
    bool fromProgramPage;
    int phases;
    int64_t ack;
    std::vector<std::string> events;
};

class WorkoutFinishedTest : public WorkoutFinishFlowTest, public ::testing::WithParamInterface<FinishedCase> {};

TEST_P(WorkoutFinishedTest, ClosesTheRouteOpensTheLogThenTheCompletionDialog)
{
    fromProgramPage = GetParam().fromProgramPage;
    if (GetParam().phases > 0)
        pending = completed(GetParam().phases, GetParam().ack);
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, GetParam().events);
    // The completion is acknowledged by this finish, whether or not a dialog came of it.
    EXPECT_EQ(pending, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , WorkoutFinishedTest,
    ::testing::Values(
        FinishedCase{"nothingPending", false, 0, 0, {"finish dialog", "sequence", "close workout route", "log thread-1"}},
        FinishedCase{"fromProgramPage", true, 0, 0, {"finish dialog", "sequence", "push home", "log thread-1"}},
        FinishedCase{"phase", false, 3, 1,
                     {"finish dialog", "sequence", "close workout route", "log thread-1", "phase completed 1"}},
        FinishedCase{"program", false, 3, 2,
                     {"finish dialog", "sequence", "close workout route", "log thread-1", "program completed"}},
        FinishedCase{"ackOutside", false, 3, 3, {"finish dialog", "sequence", "close workout route", "log thread-1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutFinishFlowTest, CancelOrDismissChangesNothing)
{
    ui.finishAnswer = FinishDialogAnswer::cancel;
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, std::vector<std::string>{"finish dialog"});
}

TEST_F(WorkoutFinishFlowTest, StatusNotUpdatedOffersTryAgainWhichRunsTheWholeSequenceAgain)
{
    sequenceResults = {false, true};
    ui.statusAnswers = {StatusNotUpdatedAnswer::tryAgain};
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"finish dialog", "sequence", "status not updated", "sequence",
                                                   "close workout route", "log thread-1"}));
}

TEST_F(WorkoutFinishFlowTest, FinishAnywaysStoresTheWorkoutBeforeLettingItGo)
{
    sequenceResults = {false};
    ui.statusAnswers = {StatusNotUpdatedAnswer::finishAnyways};
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"finish dialog", "sequence", "status not updated", "persist",
                                                   "drop workout", "close top route"}));
}

TEST_F(WorkoutFinishFlowTest, AFailureIsReportedAndShownAndTheRouteStays)
{
    sequenceResults.clear();
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"finish dialog", "sequence",
                                                   "report Error finishing workout: storage down",
                                                   "error: storage down"}));
}

TEST_F(WorkoutFinishFlowTest, ALogThatGoesWithoutBeingLeftFailsNothingAndKeepsTheCompletionPending)
{
    pending = completed(3, 1);
    const SchedulePtr program = pending;
    ui.logGoesUnleft = true;
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"finish dialog", "sequence", "close workout route", "log thread-1"}));
    EXPECT_EQ(pending, program);
}

TEST_F(WorkoutFinishFlowTest, SignedOutTheWorkoutIsStoredAndSignInOfferedWhicheverWayTheFinishStarts)
{
    signedIn = false;
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    ASSERT_TRUE(waitFor(flow().startFinish()));
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"finish dialog", "persist", "not signed in", "persist", "not signed in"}));
}

TEST_F(WorkoutFinishFlowTest, AnOwnFinishingRoutineReplacesTheFlowUnlessItYieldsNothing)
{
    int own = 0;
    ASSERT_TRUE(waitFor(flow().startFinish([&own]() -> std::optional<QFuture<void>> {
        ++own;
        return QtFuture::makeReadyFuture();
    })));
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(ui.events.empty());
    ASSERT_TRUE(waitFor(flow().startFinish([]() -> std::optional<QFuture<void>> { return std::nullopt; })));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"sequence", "close workout route", "log thread-1"}));
}

struct ExitCase {
    const char *name;
    std::deque<bool> sequenceResults;
    bool signedIn;
    bool ownRoutine;
    /// What happens at the answer, while the finish dialog still plays its exit.
    std::vector<std::string> duringExit;
    /// What follows once it is gone.
    std::vector<std::string> afterExit;
};

class FinishDialogExit : public WorkoutFinishFlowTest, public ::testing::WithParamInterface<ExitCase> {};

// The finish starts at the choice; only the log may come while the dialog is still going, never a dialog.
TEST_P(FinishDialogExit, TheSequenceStartsAtTheAnswerAndEveryDialogWaitsForTheExit)
{
    const ExitCase &c = GetParam();
    sequenceResults = c.sequenceResults;
    signedIn = c.signedIn;
    ui.holdDialogExit = true;
    std::function<std::optional<QFuture<void>>()> own;
    if (c.ownRoutine)
        own = [this]() -> std::optional<QFuture<void>> {
            ui.events.push_back("own finish");
            return QtFuture::makeReadyFuture();
        };
    QFuture<void> finishing = flow().showFinishWorkoutDialog(own);
    drainEvents();
    EXPECT_EQ(ui.events, c.duringExit);
    if (!c.afterExit.empty())
        EXPECT_FALSE(finishing.isFinished()) << "settled before what waits for the exit";

    ui.endDialogExit();
    ASSERT_TRUE(waitFor(finishing));
    std::vector<std::string> all = c.duringExit;
    all.push_back("finish dialog gone");
    all.insert(all.end(), c.afterExit.begin(), c.afterExit.end());
    EXPECT_EQ(ui.events, all);
}

INSTANTIATE_TEST_SUITE_P(
    , FinishDialogExit,
    ::testing::Values(
        ExitCase{"finished", {true}, true, false, {"finish dialog", "sequence", "close workout route", "log thread-1"}, {}},
        ExitCase{"statusNotUpdated", {false}, true, false, {"finish dialog", "sequence"}, {"status not updated"}},
        ExitCase{"failed",
                 {},
                 true,
                 false,
                 {"finish dialog", "sequence"},
                 {"report Error finishing workout: storage down", "error: storage down"}},
        ExitCase{"signedOut", {true}, false, false, {"finish dialog", "persist"}, {"not signed in"}},
        ExitCase{"ownRoutine", {true}, true, true, {"finish dialog"}, {"own finish"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutFinishFlowTest, DiscardClosesTheRouteOnlyAfterTheStopAndOnlyWhenConfirmed)
{
    ui.discardConfirmed = false;
    ui.finishAnswer = FinishDialogAnswer::discard;
    ASSERT_TRUE(waitFor(flow().showFinishWorkoutDialog()));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"finish dialog", "confirm discard"}));

    ui.events.clear();
    ui.discardConfirmed = true;
    fromProgramPage = true;
    discardDone.start();
    QFuture<void> discarding = flow().onStopWorkout();
    drainEvents();
    EXPECT_EQ(ui.events, (std::vector<std::string>{"confirm discard", "discard"}));
    discardDone.addResult(true);
    discardDone.finish();
    ASSERT_TRUE(waitFor(discarding));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"confirm discard", "discard", "push home"}));
}

} // namespace
