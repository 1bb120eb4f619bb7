#include "components/pages/workout-finish-page/workout-finish.flow.h"

#include "models/schedule/schedule-phase.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <memory>

namespace movara {

namespace {

using FinishFlowDone = std::shared_ptr<QPromise<void>>;

FinishFlowDone finishFlowPromise()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    return promise;
}

/// Settles `done` once the step has, whichever way: every step shows its own failures.
void finishFlowSettle(const QObject *receiver, QFuture<void> step, FinishFlowDone done)
{
    whenDone(receiver, std::move(step), [done] { done->finish(); }, [done](const std::exception &) { done->finish(); });
}

/// Continues with onValue once the future settles; a failure goes to `failed` and settles `done`.
template <typename T, typename OnValue>
void finishFlowStep(const QObject *receiver, QFuture<T> future, FinishFlowDone done, OnValue onValue,
                    std::function<void(const std::exception &)> failed)
{
    whenDone(receiver, std::move(future), std::move(onValue), [done, failed](const std::exception &error) {
        failed(error);
        done->finish();
    });
}

} // namespace

WorkoutFinishFlow::WorkoutFinishFlow(Services services, IWorkoutFinishUi &ui, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_ui(ui)
{
}

QFuture<void> WorkoutFinishFlow::showFinishWorkoutDialog(std::function<std::optional<QFuture<void>>()> onFinish)
{
    FinishFlowDone done = finishFlowPromise();
    const FinishDialogShown shown = m_ui.showFinishDialog();
    finishFlowStep(this, shown.answer, done,
        [this, done, onFinish, gone = shown.gone](FinishDialogAnswer answer) {
            if (answer == FinishDialogAnswer::discard)
                return finishFlowSettle(this, onceGone(gone, [this] { return onStopWorkout(); }), done);
            if (answer == FinishDialogAnswer::finish)
                return finishFlowSettle(this, startFinish(onFinish, gone), done);
            done->finish();
        },
        [this](const std::exception &error) { failed(error); });
    return done->future();
}

QFuture<void> WorkoutFinishFlow::startFinish(std::function<std::optional<QFuture<void>>()> onFinish,
                                             QFuture<void> dialogGone)
{
    if (!m_services.isSignedIn()) {
        // Nothing is finished without an account; the workout stays stored so that it can be finished after
        // signing in.
        FinishFlowDone done = finishFlowPromise();
        finishFlowStep(this, failedOnThrow(m_services.persistUnfinishedWorkout), done,
            [this, done, dialogGone] {
                finishFlowSettle(this, onceGone(dialogGone, [this] {
                                     m_ui.showNotSignedInDialog();
                                     return QtFuture::makeReadyFuture();
                                 }),
                                 done);
            },
            [this](const std::exception &error) { failed(error); });
        return done->future();
    }
    if (onFinish) {
        // A caller's own routine has dialogs of its own: it starts once the finish dialog is gone.
        return onceGone(dialogGone, [this, onFinish] {
            if (std::optional<QFuture<void>> own = onFinish())
                return *own;
            return finishWorkout();
        });
    }
    return finishWorkout(dialogGone);
}

QFuture<void> WorkoutFinishFlow::finishWorkout(QFuture<void> dialogGone)
{
    FinishFlowDone done = finishFlowPromise();
    whenDone(this, failedOnThrow(m_services.finishingSequence),
        [this, done, dialogGone](bool finished) {
            try {
                finishFlowSettle(this, afterSequence(finished, dialogGone), done);
            } catch (const std::exception &error) {
                failed(error);
                done->finish();
            }
        },
        [this, done, dialogGone](const std::exception &error) {
            finishFlowSettle(this, onceGone(dialogGone, [this, what = std::string(error.what())] {
                                 failed(std::runtime_error(what));
                                 return QtFuture::makeReadyFuture();
                             }),
                             done);
        });
    return done->future();
}

QFuture<void> WorkoutFinishFlow::onceGone(QFuture<void> gone, std::function<QFuture<void>()> next)
{
    if (gone.isFinished())
        return next();
    FinishFlowDone done = finishFlowPromise();
    const auto run = [this, done, next] {
        try {
            finishFlowSettle(this, next(), done);
        } catch (const std::exception &error) {
            failed(error);
            done->finish();
        }
    };
    whenDone(this, std::move(gone), run, [run](const std::exception &) { run(); });
    return done->future();
}

QFuture<void> WorkoutFinishFlow::afterSequence(bool finished, QFuture<void> dialogGone)
{
    // Only the log may come while the finish dialog still plays its exit: a dialog over it must not.
    if (!finished)
        return onceGone(std::move(dialogGone), [this] { return statusNotUpdated(); });
    const std::optional<WorkoutThread> thread = m_services.takeFinishedThread();
    popWorkoutRoute(m_services.startedFromProgramPage());
    if (!thread)
        return QtFuture::makeReadyFuture();
    FinishFlowDone done = finishFlowPromise();
    finishFlowStep(
        this, m_ui.openWorkoutLog(*thread), done,
        [this, done] { finishFlowSettle(this, showCompletionDialog(), done); },
        [](const std::exception &error) {
            // The workout is finished and stored by now: a log that goes without the athlete leaving it (the App
            // closing under it) fails nothing, and a completion not shown stays pending for the next finish.
            log().info(std::string("The workout log went without being left: ") + error.what());
        });
    return done->future();
}

QFuture<void> WorkoutFinishFlow::statusNotUpdated()
{
    FinishFlowDone done = finishFlowPromise();
    finishFlowStep(
        this, m_ui.showStatusNotUpdatedDialog(), done,
        [this, done](StatusNotUpdatedAnswer answer) {
            if (answer == StatusNotUpdatedAnswer::tryAgain)
                return finishFlowSettle(this, finishWorkout(), done);
            if (answer != StatusNotUpdatedAnswer::finishAnyways)
                return done->finish();
            // The workout is let go only once it is stored with its last inputs, name and note, so that the
            // next start offers it whole; a failed write keeps it running.
            finishFlowStep(
                this, failedOnThrow(m_services.persistUnfinishedWorkout), done,
                [this, done] {
                    m_services.finishWithoutUpdatingStatus();
                    m_ui.closeTopRoute();
                    done->finish();
                },
                [this](const std::exception &error) { failed(error); });
        },
        [this](const std::exception &error) { failed(error); });
    return done->future();
}

QFuture<void> WorkoutFinishFlow::showCompletionDialog()
{
    // Taken whether or not a dialog follows: a completion is acknowledged by one finish only.
    const SchedulePtr schedule = m_services.takePendingCompletionSchedule ? m_services.takePendingCompletionSchedule()
                                                                         : nullptr;
    if (!schedule)
        return QtFuture::makeReadyFuture();
    const std::vector<SchedulePhase> *phases = schedule->workingPhases();
    const std::optional<int64_t> ack = schedule->pendingPhaseCompletionAckIndex;
    if (!phases || !ack || *ack < 0 || *ack >= static_cast<int64_t>(phases->size()))
        return QtFuture::makeReadyFuture();
    const int64_t count = static_cast<int64_t>(phases->size());
    const bool program = *ack + 1 == count;
    log().info(std::string("Showing ") + (program ? "program" : "phase")
               + "-completed dialog after workout-finish flow. scheduleId=" + schedule->id.value_or("null")
               + " ackIndex=" + std::to_string(*ack) + "/" + std::to_string(count - 1)
               + " phaseTitle=" + (*phases)[static_cast<size_t>(*ack)].title.value_or("null"));
    return program ? m_ui.showProgramCompletedDialog(*schedule) : m_ui.showPhaseCompletedDialog(*schedule, *ack);
}

QFuture<void> WorkoutFinishFlow::onStopWorkout()
{
    FinishFlowDone done = finishFlowPromise();
    finishFlowStep(this, m_ui.confirmDiscard(), done,
        [this, done](bool confirmed) {
            if (!confirmed)
                return done->finish();
            const bool fromProgramPage = m_services.startedFromProgramPage();
            // The route closes only after the stop: the closing page stores whatever workout the holder
            // still has, and would bring the discarded one back.
            finishFlowStep(
                this, failedOnThrow(m_services.discardWorkout), done,
                [this, done, fromProgramPage](bool) {
                    popWorkoutRoute(fromProgramPage);
                    done->finish();
                },
                [this](const std::exception &error) { failed(error); });
        },
        [this](const std::exception &error) { failed(error); });
    return done->future();
}

void WorkoutFinishFlow::popWorkoutRoute(bool startedFromProgramPage)
{
    if (startedFromProgramPage)
        m_ui.pushHome();
    else
        m_ui.closeWorkoutRoute();
}

void WorkoutFinishFlow::failed(const std::exception &error)
{
    log().severe(std::string("Error finishing workout ") + error.what());
    if (m_services.reportFatal)
        m_services.reportFatal("Error finishing workout", error.what());
    m_ui.showErrorDialog(error.what());
}

} // namespace movara
