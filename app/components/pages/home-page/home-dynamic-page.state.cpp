#include "components/pages/home-page/home-dynamic-page.state.h"

#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"
#include "components/shared/layout/breakpoints.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// Set by the first home page of the process; never cleared by a sign-out.
bool homeStartupDialogsScheduled = false;

std::string homeOrNull(const std::optional<std::string> &text)
{
    return text.value_or("null");
}

/// The completed phase a pending acknowledgement names: its index and the phase count; none when the
/// index or the phases are missing or the index lies outside them.
struct HomeCompletedPhase {
    int64_t index;
    int64_t count;
    std::string title;
    bool isLast() const { return index + 1 == count; }
};

std::optional<HomeCompletedPhase> homeCompletedPhase(const SequentialSchedule &schedule)
{
    const auto *phases = schedule.workingPhases();
    if (!schedule.pendingPhaseCompletionAckIndex || !phases)
        return std::nullopt;
    const int64_t index = *schedule.pendingPhaseCompletionAckIndex;
    const auto count = static_cast<int64_t>(phases->size());
    if (index < 0 || index >= count)
        return std::nullopt;
    return HomeCompletedPhase{index, count, homeOrNull((*phases)[static_cast<std::size_t>(index)].title)};
}

} // namespace

HomeDynamicPageState::HomeDynamicPageState(Services services, std::unique_ptr<HomePageUpcomingWorkoutsComponent> upcoming,
                                           std::unique_ptr<CurrentWorkoutViewModel> currentWorkout, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_upcoming(std::move(upcoming)),
      m_currentWorkout(std::move(currentWorkout))
{
    followEvolutionLists();
}

HomeDynamicPageState::~HomeDynamicPageState()
{
    dispose();
}

void HomeDynamicPageState::setAssessmentForm(std::unique_ptr<AssessmentFormButtonViewModel> form)
{
    m_assessmentForm = std::move(form);
    emit assessmentFormChanged();
}

bool HomeDynamicPageState::startupDialogsScheduled()
{
    return homeStartupDialogsScheduled;
}

void HomeDynamicPageState::resetStartupDialogsScheduled()
{
    homeStartupDialogsScheduled = false;
}

bool HomeDynamicPageState::signedIn() const
{
    return m_services.uid && m_services.uid().has_value();
}

bool HomeDynamicPageState::showsSkeleton() const
{
    return signedIn() && !(m_services.schedulesLoaded && m_services.schedulesLoaded());
}

bool HomeDynamicPageState::isCoach() const
{
    return m_services.isCoach && m_services.isCoach();
}

std::vector<SchedulePtr> HomeDynamicPageState::userSchedules() const
{
    const auto uid = m_services.uid ? m_services.uid() : std::nullopt;
    if (!uid || !m_services.schedulesForUid)
        return {};
    return m_services.schedulesForUid(*uid);
}

bool HomeDynamicPageState::hasPrograms() const
{
    return !userSchedules().empty();
}

bool HomeDynamicPageState::showsStartQuestionnaire() const
{
    if (!m_services.startQuestionnaire || !signedIn() || showsSkeleton() || !m_personalProgram)
        return false;
    return m_personalProgram->uid == *m_services.uid() && !m_personalProgram->hasProgram;
}

void HomeDynamicPageState::lookUpPersonalProgram()
{
    if (!m_services.startQuestionnaire || !m_services.hasPersonalProgram || !signedIn() || showsSkeleton())
        return;
    const quint64 lookup = ++m_personalProgramLookups;
    const std::string uid = *m_services.uid();
    QPointer<HomeDynamicPageState> self(this);
    whenDone(
        this, futureOf([this] { return m_services.hasPersonalProgram(); }),
        [self, lookup, uid](bool hasProgram) {
            if (!self || self->m_disposed || lookup != self->m_personalProgramLookups)
                return;
            self->m_personalProgram = PersonalProgramAnswer{uid, hasProgram};
            emit self->changed();
        },
        [self, lookup](const std::exception &error) {
            // Without an answer the card stays away: a fresh questionnaire is no offer beside a program that
            // may well exist.
            log().info(std::string("The personal program was not looked up: ") + error.what());
            if (!self || self->m_disposed || lookup != self->m_personalProgramLookups)
                return;
            self->m_personalProgram.reset();
            emit self->changed();
        });
}

bool HomeDynamicPageState::showsLeftColumn() const
{
    if (hasPrograms())
        return true;
    if (!m_services.cachedSchedules)
        return false;
    for (const auto &schedule : m_services.cachedSchedules()) {
        if (schedule && schedule->isStarted == true && schedule->isPaused != true && !schedule->upcomingEntires().empty())
            return true;
    }
    return false;
}

QVariantList HomeDynamicPageState::programs() const
{
    QVariantList list;
    for (const auto &schedule : userSchedules()) {
        list.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(schedule->title.value_or(""))},
                                {QStringLiteral("progress"), static_cast<int>(std::floor(schedule->progress()))}});
    }
    return list;
}

QVariantList HomeDynamicPageState::evolutionLists() const
{
    QVariantList lists;
    for (FulfilledExerciseEvolutionsListNewModel *list : m_evolutionLists)
        lists.append(QVariant::fromValue<QObject *>(list));
    return lists;
}

void HomeDynamicPageState::followEvolutionLists()
{
    std::vector<FulfilledExerciseEvolutionsListNewModel *> lists;
    for (const SchedulePtr &schedule : m_services.cachedSchedules ? m_services.cachedSchedules() : std::vector<SchedulePtr>{}) {
        if (!schedule)
            continue;
        const auto kept = std::find_if(m_evolutionLists.begin(), m_evolutionLists.end(),
                                       [&schedule](const auto *list) { return list->schedule() == schedule; });
        FulfilledExerciseEvolutionsListNewModel *list = nullptr;
        if (kept != m_evolutionLists.end()) {
            list = *kept;
            m_evolutionLists.erase(kept);
            list->refresh();
        } else {
            list = new FulfilledExerciseEvolutionsListNewModel(this);
            list->setExecute([execute = m_services.executeEvolution, weak = std::weak_ptr(schedule)](const std::string &id) {
                const SchedulePtr program = weak.lock();
                return execute && program ? execute(program, id) : QtFuture::makeReadyFuture(false);
            });
            list->setSchedule(schedule);
        }
        lists.push_back(list);
    }
    // The views may still hold a list that went until the next event turn.
    for (FulfilledExerciseEvolutionsListNewModel *gone : m_evolutionLists)
        gone->deleteLater();
    m_evolutionLists = std::move(lists);
}

void HomeDynamicPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    lookUpPersonalProgram();
    if (!homeStartupDialogsScheduled) {
        homeStartupDialogsScheduled = true;
        runWhenSchedulesLoaded([this] { runStartupDialogs(); });
    }
    render();
}

bool HomeDynamicPageState::usesTwoColumns(qreal windowWidth)
{
    return !breakpoints::isSmallScreen(windowWidth);
}

void HomeDynamicPageState::startQuestionnaire()
{
    if (showsStartQuestionnaire())
        m_services.startQuestionnaire();
}

void HomeDynamicPageState::openDashboard()
{
    if (m_services.openDashboard)
        m_services.openDashboard();
}

void HomeDynamicPageState::runWhenSchedulesLoaded(std::function<void()> action)
{
    const bool loaded = m_services.schedulesLoaded && m_services.schedulesLoaded();
    if (!loaded && signedIn()) {
        // Waits for the signal of the schedules that says they have loaded.
        m_waitingForSchedules = std::move(action);
        return;
    }
    QPointer<HomeDynamicPageState> self(this);
    m_services.afterFrame([self, action = std::move(action)] {
        if (self && !self->m_disposed)
            action();
    });
}

void HomeDynamicPageState::runStartupDialogs()
{
    if (m_services.isCoachingPlatform && m_services.firstLoginPending && m_services.firstLoginPending()) {
        m_services.clearFirstLoginPending();
        if (m_services.showFirstLoginDialog)
            m_services.showFirstLoginDialog();
    }
    showPendingPhaseCompletedDialog();
}

void HomeDynamicPageState::showPendingPhaseCompletedDialog()
{
    // A covered page leaves the completion pending: it is shown once the page is seen, or by the finish of a
    // workout after its log.
    if (!m_shown)
        return;
    const SchedulePtr schedule = m_services.takePendingPhaseCompletion ? m_services.takePendingPhaseCompletion() : nullptr;
    if (!schedule)
        return;
    const auto phase = homeCompletedPhase(*schedule);
    if (!phase)
        return;
    log().info(std::string("Showing ") + (phase->isLast() ? "program" : "phase") +
               "-completed dialog on app start. scheduleId=" + homeOrNull(schedule->id) +
               " ackIndex=" + std::to_string(phase->index) + "/" + std::to_string(phase->count - 1) +
               " phaseTitle=" + phase->title);
    const auto &show = phase->isLast() ? m_services.showProgramCompletedDialog : m_services.showPhaseCompletedDialog;
    if (show)
        leaveRunning(this, show(schedule), "The completion dialog");
}

void HomeDynamicPageState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (m_shown && m_started && !m_disposed)
        render();
}

void HomeDynamicPageState::render()
{
    // While the page is covered what waits for the user stays where it is: the schedule reloads as a workout
    // finishes under its log, and a dialog taken then would stand over the log, shown again for each reload.
    if (m_disposed || !m_shown)
        return;
    QPointer<HomeDynamicPageState> self(this);
    const bool workoutFinished = m_services.takeLastFinishedWorkout && m_services.takeLastFinishedWorkout();
    if (workoutFinished) {
        m_services.afterFrame([self] {
            if (!self || self->m_disposed || !self->m_services.askRatingOnWorkoutFinished)
                return;
            whenDone(self.data(), self->m_services.askRatingOnWorkoutFinished(), [] {}, [](const std::exception &error) {
                // The prompt is a courtesy: its failure leaves the page as it is.
                log().info(std::string("No rating asked after the workout: ") + error.what());
            });
        });
    }
    const SchedulePtr pending = m_services.takePendingPhaseCompletion ? m_services.takePendingPhaseCompletion() : nullptr;
    if (!pending)
        return;
    m_services.afterFrame([self, pending, workoutFinished] {
        if (!self || self->m_disposed)
            return;
        const auto phase = homeCompletedPhase(*pending);
        if (!phase)
            return;
        log().info(std::string("Showing ") + (phase->isLast() ? "program" : "phase") +
                   "-completed dialog. scheduleId=" + homeOrNull(pending->id) + " title=" + homeOrNull(pending->title) +
                   " ackIndex=" + std::to_string(phase->index) + "/" + std::to_string(phase->count - 1) +
                   " phaseTitle=" + phase->title + " currentPhaseIndex=" + std::to_string(pending->currentPhaseIndex) +
                   " triggeredBy=" + (workoutFinished ? "workout-finish" : "app-start/resync"));
        const auto &show =
            phase->isLast() ? self->m_services.showProgramCompletedDialog : self->m_services.showPhaseCompletedDialog;
        if (show)
            leaveRunning(self.data(), show(pending), "The completion dialog");
    });
}

void HomeDynamicPageState::refresh()
{
    if (m_disposed)
        return;
    if (m_waitingForSchedules && m_services.schedulesLoaded && m_services.schedulesLoaded()) {
        const auto action = std::move(m_waitingForSchedules);
        m_waitingForSchedules = nullptr;
        action();
    }
    m_upcoming->refresh();
    m_currentWorkout->refresh();
    followEvolutionLists();
    lookUpPersonalProgram();
    emit changed();
    if (m_started)
        render();
}

void HomeDynamicPageState::dispose()
{
    m_disposed = true;
    m_waitingForSchedules = nullptr;
}

} // namespace movara
