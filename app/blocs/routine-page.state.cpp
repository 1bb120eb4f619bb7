#include "blocs/routine-page.state.h"

#include "api/analytics-logging.h"
#include "api/firestore/content.h"
#include "blocs/auth.state.h"
#include "blocs/connectivity.state.h"
#include "blocs/exercise-status.state.h"
#include "blocs/preset-status.jobs.h"
#include "blocs/schedule-day-toggle.h"
#include "blocs/workout-session.h"
#include "models/services/model-services.h"
#include "utils/debug-print.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

constexpr const char *kRoutinePageWorkoutRoute = "WorkoutRoute";
constexpr const char *kRoutinePageFollowAlongRoute = "FollowAlongVideoPlayerRoute";
constexpr const char *kRoutinePageHomeRoute = "HomeRoute";

enum RoutinePageAnswer { routinePageCancel = 0, routinePageConfirm = 1, routinePageContinue = 2 };

QFuture<void> routinePageDone()
{
    return QtFuture::makeReadyFuture();
}

/// Two copies of one program day: the same day id, else the same place in the same phase.
bool routinePageSameDay(const ScheduleEntry &a, const ScheduleEntry &b)
{
    if (a.dayId && b.dayId)
        return a.dayId == b.dayId;
    return a.phaseIndex && a.entryIndex && a.phaseIndex == b.phaseIndex && a.entryIndex == b.entryIndex;
}

std::optional<bool> routinePageYesNo(const std::optional<int> &answer)
{
    if (!answer)
        return std::nullopt;
    return *answer == routinePageConfirm;
}

} // namespace

RoutinePageState::Services RoutinePageState::Services::live(IRoutinePageUi &ui)
{
    Services s;
    s.ui = &ui;
    s.getRoutine = [](const std::string &id, bool forceFetch, bool ensureExercisesFetched) {
        return RoutineState::instance().getRoutine(id, forceFetch, ensureExercisesFetched);
    };
    s.loadRoutineExercises = [](const RoutinePtr &routine) { return RoutineState::instance().loadRoutineExercises(routine); };
    s.getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); };
    s.fetchAndApplyPresetStatuses = [](Routine &routine, const std::optional<std::string> &uid, const QObject *owner) {
        return movara::fetchAndApplyPresetStatuses(routine, uid, owner);
    };
    s.resetExerciseStatuses = [] { ExerciseStatusState::reset(); };
    s.signedInUid = [] { return AuthState::instance().uid(); };
    s.checkConnection = [] { return ConnectivityState::instance().checkConnection(); };
    s.runningWorkout = [] {
        WorkoutBloc &bloc = WorkoutBloc::instance();
        if (WorkoutSession *session = bloc.workoutSession(); session && session->workout().workoutType == WorkoutType::FOLLOW_ALONG)
            return RunningWorkout::followAlong;
        return bloc.workoutPlayer() ? RunningWorkout::workout : RunningWorkout::none;
    };
    s.startWorkout = [](Routine routine, const std::optional<std::string> &uid, const std::optional<SelectedScheduleEntry> &day,
                        bool fromProgramPage) {
        return WorkoutBloc::instance().startWorkout(std::move(routine), uid, day, fromProgramPage);
    };
    s.startFollowAlong = [](const std::optional<std::string> &uid, Routine routine,
                            const std::optional<SelectedScheduleEntry> &day, bool fromProgramPage) {
        return WorkoutBloc::instance().startFollowAlong(uid, std::move(routine), day, fromProgramPage);
    };
    s.adjustSchedule = [](ScheduleAdjustment adjustment) {
        return ScheduleStatusState::instance().adjustSchedule(std::move(adjustment));
    };
    s.logEvent = [](const std::string &name, const Json &properties) { analytics::logEvent(name, properties); };
    s.reportCaughtException = [](const std::string &message, const std::string &error, bool fatal) {
        analytics::reportCaughtException(message, error, "", fatal);
    };
    s.nowMs = [] { return services::nowMs(); };
    s.editRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); };
    s.watchRoutineCache = [](QObject *receiver, std::function<void()> onChange) {
        QObject::connect(&RoutineState::instance(), &RoutineState::routinesChanged, receiver, std::move(onChange));
    };
    s.cachedRoutine = [](const std::string &id) { return RoutineState::instance().getRoutineSync(id); };
    s.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
    s.resetToPreviousRoutineIds = [](const SchedulePtr &schedule) {
        return ScheduleStatusState::instance().resetToPreviousRoutineIds(schedule);
    };
    s.fetchUserUpdatedRoutines = []() -> QFuture<std::vector<Routine>> {
        const auto uid = AuthState::instance().uid();
        if (!uid)
            return QtFuture::makeReadyFuture(std::vector<Routine>{});
        return firestore::fetchUserUpdatedRoutines(*uid);
    };
    s.userQuestionnaire = []() -> Json * {
        auto &user = AuthState::instance().user();
        return user && user->questionnaire ? &*user->questionnaire : nullptr;
    };
    s.getEquipment = [](Json &questionnaire) { return questionnaire::getEquipment(questionnaire); };
    return s;
}

RoutinePageState::RoutinePageState(Services services, Options options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_routine(std::make_shared<Routine>(Routine::skeleton())),
      m_programPageState(options.programPageState), m_selectedScheduleEntry(options.selectedScheduleEntry),
      m_scheduleId(options.scheduleId), m_forUid(options.forUid)
{
    if (m_services.watchRoutineCache && m_services.cachedRoutine)
        m_services.watchRoutineCache(this, [this] { followLaterSave(); });
    if (options.routineId == std::optional<std::string>("skeleton") && !options.routine)
        return; // a state that createSync loads itself
    leaveRunning(this, fetch(options.routine, options.routineId, options.fetchedRoutineCallback, options.selectedScheduleEntry),
                 "Loading the routine");
}

QFuture<std::shared_ptr<RoutinePageState>> RoutinePageState::createSync(Services services, RoutinePtr routine,
                                                                        std::optional<std::string> routineId,
                                                                        std::optional<ScheduleEntry> selectedScheduleEntry,
                                                                        std::optional<std::string> forUid)
{
    Options options;
    options.routineId = "skeleton";
    options.selectedScheduleEntry = selectedScheduleEntry;
    options.forUid = std::move(forUid);
    auto state = std::make_shared<RoutinePageState>(std::move(services), std::move(options));
    return state->fetch(std::move(routine), std::move(routineId), {}, std::move(selectedScheduleEntry))
        .then([state]() { return state; });
}

QFuture<void> RoutinePageState::fetch(RoutinePtr routine, std::optional<std::string> routineId,
                                      std::function<void(const RoutinePtr &)> callback,
                                      std::optional<ScheduleEntry> selectedScheduleEntry)
{
    if (selectedScheduleEntry)
        m_selectedScheduleEntry = std::move(selectedScheduleEntry);
    if (routineId == std::optional<std::string>("skeleton"))
        return routinePageDone();

    auto promise = startedPromise<void>();
    const auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    const auto finish = [this, promise, callback] {
        if (callback)
            callback(m_routine);
        promise->finish();
    };
    // The program first, then the statuses; the transformation check is not waited for.
    const auto afterLoad = [this, finish, fail] {
        whenDone(this, futureOf([this] { return getProgram(); }), [this, finish, fail] {
            whenDone(this, futureOf([this] { return fetchAndApplyPresetStatuses(); }), [this, finish] {
                checkTransformationRequired();
                finish();
            }, fail);
        }, fail);
    };

    if (routine && routine->workoutType == WorkoutType::FOLLOW_ALONG && !routine->workoutVideo) {
        // A list row carries no follow-along data (video, chapters, overlays): without it the page would show
        // no chapters and start a workout with no video, so the routine is read whole.
        m_routine = routine;
        whenDone(this, futureOf([&] { return m_services.getRoutine(routine->id, true, true); }),
                 [this, afterLoad, routine](const RoutinePtr &loaded) {
                     m_routine = loaded ? loaded : routine;
                     afterLoad();
                 }, fail);
    } else if (routine) {
        m_routine = routine;
        if (routine->storedExercises) {
            afterLoad();
        } else {
            whenDone(this, futureOf([&] { return m_services.loadRoutineExercises(routine); }),
                     [this, afterLoad](const RoutinePtr &loaded) {
                         if (loaded)
                             m_routine = loaded;
                         afterLoad();
                     }, fail);
        }
    } else if (routineId) {
        whenDone(this, futureOf([&] { return m_services.getRoutine(*routineId, false, true); }),
                 [this, afterLoad](const RoutinePtr &loaded) {
                     m_routine = loaded;
                     afterLoad();
                 }, fail);
    } else {
        finish();
    }
    return promise->future();
}

void RoutinePageState::setRoutine(RoutinePtr routine)
{
    m_routine = std::move(routine);
    notify();
}

void RoutinePageState::followLaterSave()
{
    if (m_disposed || !m_routine || m_routine->isSkeleton)
        return;
    RoutinePtr cached = m_services.cachedRoutine(m_routine->id);
    // Only a later save replaces the routine shown: a fetch of the same save, or a copy without its plan,
    // would only drop what was changed on this page for this session (a swap, say).
    if (!cached || cached == m_routine || !cached->storedExercises
        || cached->editedAt.value_or(0) <= m_routine->editedAt.value_or(0))
        return;
    setRoutine(std::move(cached));
    leaveRunning(this, fetchAndApplyPresetStatuses(), "Applying the exercise statuses to the saved routine");
}

void RoutinePageState::notify()
{
    if (!m_disposed)
        emit changed();
}

void RoutinePageState::dispose()
{
    m_disposed = true;
}

QFuture<void> RoutinePageState::getProgram()
{
    if (m_programPageState) {
        m_program = m_programPageState->schedule();
        return routinePageDone();
    }
    std::optional<std::string> id = m_scheduleId;
    if (!id && m_routine)
        id = m_routine->programId;
    if (!id)
        return routinePageDone();
    return thenFor<void>(this, futureOf([&] { return m_services.getScheduleStatus(*id); }), [this](const SchedulePtr &schedule) {
        m_program = schedule;
        notify();
    });
}

QFuture<void> RoutinePageState::fetchAndApplyPresetStatuses()
{
    if (!m_routine || m_routine->isSkeleton)
        return routinePageDone();
    if (m_forUid && m_forUid != m_services.signedInUid())
        m_services.resetExerciseStatuses();
    RoutinePtr routine = m_routine;
    auto promise = startedPromise<void>();
    whenDone(this, futureOf([&] { return m_services.fetchAndApplyPresetStatuses(*routine, m_forUid, this); }),
             [this, promise] {
                 notify();
                 promise->finish();
             },
             [promise](const std::exception &error) {
                 log().severe(std::string("Error fetching and applying exercise status groups to routine: ") + error.what());
                 promise->finish();
             });
    return promise->future();
}

ScheduleEntry *RoutinePageState::programDayAtSelected() const
{
    if (!m_program || !m_selectedScheduleEntry || !m_selectedScheduleEntry->phaseIndex || !m_selectedScheduleEntry->entryIndex)
        return nullptr;
    auto *phases = m_program->workingPhases();
    const int64_t phase = *m_selectedScheduleEntry->phaseIndex;
    const int64_t entry = *m_selectedScheduleEntry->entryIndex;
    // A program rebuilt with fewer phases or days no longer has the selected place: nothing is found.
    if (!phases || phase < 0 || phase >= static_cast<int64_t>(phases->size()))
        return nullptr;
    auto &days = (*phases)[static_cast<size_t>(phase)].schedule;
    if (entry < 0 || entry >= static_cast<int64_t>(days.size()))
        return nullptr;
    return &days[static_cast<size_t>(entry)];
}

QFuture<void> RoutinePageState::refreshSelectedRoutinePreview()
{
    debugPrint("refreshSelectedRoutinePreview !!!");
    auto promise = startedPromise<void>();
    const auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    if (!m_selectedScheduleEntry || !m_program) {
        if (!m_routine)
            return routinePageDone();
        whenDone(this, futureOf([&] { return m_services.getRoutine(m_routine->id, true, true); }),
                 [this, promise](const RoutinePtr &routine) {
                     if (routine)
                         setRoutine(routine);
                     promise->finish();
                 }, fail);
        return promise->future();
    }
    const ScheduleEntry *day = programDayAtSelected();
    if (!day || !day->routineId)
        return routinePageDone();
    ScheduleEntry selected = *day;
    whenDone(this, futureOf([&] { return m_services.getRoutine(*selected.routineId, true, true); }),
             [this, promise, selected](const RoutinePtr &routine) {
                 if (routine) {
                     m_selectedScheduleEntry = selected;
                     debugPrint("selectedScheduleEntry: " + selected.previousRoutineId.value_or("null") + " " +
                                selected.routineId.value_or("null"));
                     setRoutine(routine);
                 }
                 promise->finish();
             }, fail);
    return promise->future();
}

void RoutinePageState::setSelectedScheduleEntry(const ScheduleEntry &day)
{
    m_selectedScheduleEntry = day;
    notify();
}

void RoutinePageState::markCompleted()
{
    ScheduleEntry *target = programDayAtSelected();
    if (!target)
        return;
    toggleDayMarkedDone(*target, m_services.nowMs());
    m_selectedScheduleEntry->workoutId = target->workoutId;
    m_selectedScheduleEntry->finishedAt = target->finishedAt;
    m_selectedScheduleEntry->isMissed = target->isMissed;
    notify();
    if (m_programPageState)
        m_programPageState->notifyListeners();
}

QFuture<std::optional<bool>> RoutinePageState::showWorkoutAlreadyCompletedDialog(const ScheduleEntry &day)
{
    if (!day.isCompleted())
        return QtFuture::makeReadyFuture(std::optional<bool>(true));
    PageDialog dialog{
        services::text("workout.workoutAlreadyCompletedDialog.title"),
        services::text("workout.workoutAlreadyCompletedDialog.message"),
        {{services::text("app.general.cancel"), routinePageCancel, PageDialogAction::Style::plain},
         {services::text("workout.workoutAlreadyCompletedDialog.startAnyways"), routinePageConfirm,
          PageDialogAction::Style::primaryAccent}},
        std::nullopt};
    return m_services.ui->showDialog(dialog).then(routinePageYesNo);
}

QFuture<std::optional<bool>> RoutinePageState::showNotCurrentDayDisclaimer(std::optional<bool> isCurrentDay,
                                                                          std::optional<int64_t> currentDay,
                                                                          std::optional<int64_t> selectedDay)
{
    if (isCurrentDay == true)
        return QtFuture::makeReadyFuture(std::optional<bool>(true));
    const bool past = selectedDay && currentDay && *selectedDay < *currentDay;
    PageDialog dialog{
        services::text("workout.notTodaysWorkoutDialog.title"),
        services::text(past ? "workout.notTodaysWorkoutDialog.messagePast" : "workout.notTodaysWorkoutDialog.messageFuture"),
        {{services::text("app.general.cancel"), routinePageCancel, PageDialogAction::Style::plain},
         {services::text("app.general.continueText"), routinePageConfirm, PageDialogAction::Style::primaryAccent}},
        std::nullopt};
    return m_services.ui->showDialog(dialog).then(routinePageYesNo);
}

std::optional<RoutinePageState::SkipForward> RoutinePageState::skipForwardFor(const SequentialSchedule &schedule,
                                                                              const ScheduleEntry &selected) const
{
    const ScheduleEntry *current = schedule.currentDay();
    if (current && routinePageSameDay(*current, selected))
        return std::nullopt;
    const std::vector<ScheduleEntry> days = schedule.combinedSchedule();
    int64_t currentIndex = 0;
    if (current) {
        const auto found = std::find_if(days.begin(), days.end(),
                                        [current](const ScheduleEntry &day) { return routinePageSameDay(day, *current); });
        currentIndex = found == days.end() ? -1 : found - days.begin();
    }
    const auto chosen = std::find_if(days.begin(), days.end(), [&selected](const ScheduleEntry &day) {
        return (day.dayIndex && day.dayIndex == selected.dayIndex) || (day.dayId && day.dayId == selected.dayId);
    });
    if (chosen == days.end())
        return std::nullopt;
    const int64_t selectedIndex = chosen - days.begin();
    if (currentIndex >= selectedIndex || !selected.routineId || selected.isOffDay == true)
        return std::nullopt;
    if (currentIndex < 0)
        throw std::runtime_error("Today's day is not part of the schedule");
    SkipForward skip;
    skip.days = selectedIndex - currentIndex;
    skip.skipped = std::count_if(days.begin() + currentIndex, days.begin() + selectedIndex,
                                 [](const ScheduleEntry &day) { return day.isWorkoutDay() && !day.isCompleted(); });
    return skip;
}

QFuture<bool> RoutinePageState::confirmScheduleDay()
{
    auto promise = startedPromise<bool>();
    const ScheduleEntry selected = *m_selectedScheduleEntry;
    const auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    whenDone(this, futureOf([&] { return m_services.getScheduleStatus(*selected.scheduleId); }),
             [this, promise, selected, fail](const SchedulePtr &schedule) {
                 std::optional<SkipForward> skip;
                 try {
                     if (schedule)
                         skip = skipForwardFor(*schedule, selected);
                 } catch (const std::exception &error) {
                     return fail(error);
                 }
                 if (!skip) {
                     promise->addResult(true);
                     promise->finish();
                     return;
                 }
                 const std::string days = std::to_string(skip->days);
                 PageDialog dialog{
                     services::text("program.skipForwardDialog.title"),
                     skip->skipped == 0
                         ? services::text("program.skipForwardDialog.message", {{"days", days}})
                         : services::text("program.skipForwardDialog.messageWithSkippedWorkouts",
                                          {{"days", days}, {"count", std::to_string(skip->skipped)}}),
                     {{services::text("app.general.cancel"), routinePageCancel, PageDialogAction::Style::plain},
                      {services::text("workout.startWorkoutAnyways"), routinePageConfirm, PageDialogAction::Style::primaryAccent}},
                     std::nullopt};
                 whenDone(this, m_services.ui->showDialog(dialog), [promise](const std::optional<int> &answer) {
                     promise->addResult(answer == std::optional<int>(routinePageConfirm));
                     promise->finish();
                 }, fail);
             }, fail);
    return promise->future();
}

QFuture<void> RoutinePageState::onStartWorkout(std::optional<bool> isCurrentDay, std::optional<int64_t> currentDay,
                                               std::optional<int64_t> selectedDay)
{
    auto promise = startedPromise<void>();
    const auto fail = [this, promise](const std::exception &error) {
        failStart("Error in onStartWorkout", error);
        promise->finish();
    };
    const auto unfinished = [this, promise, fail] {
        whenDone(this, futureOf([this] { return askUnfinishedWorkout(); }), [promise] { promise->finish(); }, fail);
    };
    const auto goOn = [promise, unfinished](bool confirmed) {
        if (confirmed)
            unfinished();
        else
            promise->finish();
    };
    const auto dayChecks = [this, isCurrentDay, currentDay, selectedDay, goOn, unfinished, fail] {
        if (m_selectedScheduleEntry && m_selectedScheduleEntry->scheduleId) {
            whenDone(this, futureOf([this] { return confirmScheduleDay(); }), goOn, fail);
        } else if (isCurrentDay) {
            whenDone(this, futureOf([&] { return showNotCurrentDayDisclaimer(isCurrentDay, currentDay, selectedDay); }),
                     [goOn](const std::optional<bool> &answer) { goOn(answer == true); }, fail);
        } else {
            unfinished();
        }
    };
    if (m_selectedScheduleEntry) {
        whenDone(this, futureOf([this] { return showWorkoutAlreadyCompletedDialog(*m_selectedScheduleEntry); }),
                 [promise, dayChecks](const std::optional<bool> &answer) {
                     if (answer == true)
                         dayChecks();
                     else
                         promise->finish();
                 }, fail);
    } else {
        dayChecks();
    }
    return promise->future();
}

QFuture<void> RoutinePageState::askUnfinishedWorkout()
{
    const RunningWorkout running = m_services.runningWorkout();
    if (running == RunningWorkout::none) {
        prepareStartWorkout();
        return routinePageDone();
    }
    PageDialog dialog{
        services::text("workout.unfinishedWorkoutDialog.title"),
        services::text("workout.unfinishedWorkoutDialog.message"),
        {{services::text("app.general.cancel"), routinePageCancel, PageDialogAction::Style::plain},
         {services::text("workout.unfinishedWorkoutDialog.startAnyways"), routinePageConfirm, PageDialogAction::Style::plain},
         {services::text("app.general.continueText"), routinePageContinue, PageDialogAction::Style::primaryText}},
        600};
    auto promise = startedPromise<void>();
    whenDone(this, m_services.ui->showDialog(dialog),
             [this, promise](const std::optional<int> &answer) {
                 if (answer == std::optional<int>(routinePageConfirm)) {
                     prepareStartWorkout();
                 } else if (answer == std::optional<int>(routinePageContinue)) {
                     // Continue looks again: the running workout may have changed while the dialog was open.
                     m_services.ui->push(m_services.runningWorkout() == RunningWorkout::followAlong
                                             ? kRoutinePageFollowAlongRoute
                                             : kRoutinePageWorkoutRoute);
                 }
                 promise->finish();
             },
             [promise](const std::exception &) {
                 promise->setException(std::current_exception());
                 promise->finish();
             });
    return promise->future();
}

void RoutinePageState::prepareStartWorkout()
{
    if (!m_routine || m_routine->isSkeleton)
        return;
    m_lastStart = startWorkoutNow();
}

std::optional<SelectedScheduleEntry> RoutinePageState::workoutDay() const
{
    if (!m_selectedScheduleEntry)
        return std::nullopt;
    const ScheduleEntry &day = *m_selectedScheduleEntry;
    return SelectedScheduleEntry{day.scheduleId, day.dayIndex, day.entryIndex, day.dayId, day.phaseIndex};
}

QFuture<void> RoutinePageState::startWorkoutNow()
{
    RoutinePtr routine = m_routine;
    // The workout is built from the current exercises, not from a copy handed out a moment ago.
    routine->clearExercisesCopy();
    auto promise = startedPromise<void>();
    const auto fail = [this, promise](const std::exception &error) {
        failStart("Error in _startWorkout", error);
        promise->finish();
    };
    whenDone(this, futureOf([this] { return m_services.checkConnection(); }),
             [this, promise, fail, routine](bool online) {
                 if (!online) {
                     m_services.ui->showNoConnectionMessage();
                     promise->finish();
                     return;
                 }
                 const bool fromProgramPage = m_programPageState != nullptr;
                 if (routine->workoutType == WorkoutType::FOLLOW_ALONG) {
                     whenDone(this, futureOf([&] { return m_services.startFollowAlong(m_forUid, *routine, workoutDay(), fromProgramPage); }),
                              [this, promise, fail](bool started) {
                                  if (!started)
                                      return fail(std::runtime_error("Follow-along workout could not be started"));
                                  m_services.ui->push(kRoutinePageFollowAlongRoute);
                                  promise->finish();
                              }, fail);
                     return;
                 }
                 whenDone(this, futureOf([&] { return m_services.startWorkout(*routine, m_forUid, workoutDay(), fromProgramPage); }),
                          [this, promise, fail](bool started) {
                              if (!started)
                                  return fail(std::runtime_error("Workout could not be started"));
                              if (m_programPageState && m_programPageState->isProvisional())
                                  m_services.ui->replaceStack({kRoutinePageHomeRoute, kRoutinePageWorkoutRoute});
                              else
                                  m_services.ui->push(kRoutinePageWorkoutRoute);
                              promise->finish();
                          }, fail);
             }, fail);
    return promise->future();
}

void RoutinePageState::failStart(const std::string &operation, const std::exception &error)
{
    log().severe(operation + ": " + error.what());
    m_services.reportCaughtException(operation, error.what(), true);
    m_services.ui->showErrorDialog(error.what(), "");
}

void RoutinePageState::checkTransformationRequired()
{
    if (!m_routine || m_routine->isSkeleton || !m_program || !m_program->appliedExerciseTransformationIds)
        return;
    const auto &applied = *m_program->appliedExerciseTransformationIds;
    bool outdated = false;
    for (BaseExerciseRoutine *exercise : m_routine->getCurrentBaseExercises())
        for (const auto &transformation : exercise->exerciseTransformations.value_or(std::vector<ExerciseTransformation>{}))
            if (transformation.id && std::find(applied.begin(), applied.end(), *transformation.id) != applied.end())
                outdated = true;
    if (!outdated)
        return;
    m_services.logEvent("Updating Schedule due to transformation required", Json::object());
    whenDone(this, futureOf([this] { return adjustSchedule(); }), [] {}, [this](const std::exception &error) {
        log().severe(std::string("Error in checkTransformationRequired: ") + error.what());
        m_services.reportCaughtException("Error in checkTransformationRequired", error.what(), true);
    });
}

QFuture<void> RoutinePageState::adjustSchedule(ScheduleAdjustment adjustment, std::optional<std::string> spinnerMessage)
{
    if (!m_routine || m_routine->isSkeleton)
        return routinePageDone();
    if (!m_routine->exerciseStatusGroupId) {
        log().warning("Routine has no exerciseStatusGroupId, cannot update generated routine");
        if (!m_programPageState)
            return routinePageDone();
    }
    auto promise = startedPromise<void>();
    const auto passOn = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    if (m_programPageState) {
        // The program page shows its own progress and error dialogs; its failures reach the caller.
        whenDone(this, futureOf([this] { return m_programPageState->updateSchedule(); }),
                 [this, promise](const SchedulePtr &schedule) {
                     if (schedule) {
                         m_program = schedule;
                         leaveRunning(this, refreshSelectedRoutinePreview(), "Refreshing the routine");
                     }
                     promise->finish();
                 }, passOn);
        return promise->future();
    }
    const int spinner = m_services.ui->showSpinner(spinnerMessage.value_or(services::text("workout.updatingProgram")));
    whenDone(this, futureOf([&] { return m_services.adjustSchedule(std::move(adjustment)); }),
             [this, promise, spinner, passOn](const Json &result) {
                 m_services.ui->closeSpinner(spinner);
                 const auto found = result.is_object() ? result.find("schedule") : result.end();
                 if (!result.is_object() || found == result.end() || !found->is_object()) {
                     promise->finish();
                     return;
                 }
                 try {
                     m_program = SequentialSchedule::fromJson(*found);
                 } catch (const std::exception &error) {
                     m_services.ui->showErrorDialog(error.what(), "");
                     m_services.reportCaughtException("Error updating schedule", error.what(), false);
                     log().severe(std::string("Error updating schedule: ") + error.what());
                     promise->finish();
                     return;
                 }
                 debugPrint(std::string("refreshSelectedRoutinePreview after adjustSchedule !!! _disposed: ") +
                            (m_disposed ? "true" : "false"));
                 if (m_disposed) {
                     debugPrint("Skipping refreshSelectedRoutinePreview because state is disposed");
                     promise->finish();
                     return;
                 }
                 whenDone(this, futureOf([this] { return refreshSelectedRoutinePreview(); }),
                          [promise] { promise->finish(); }, passOn);
             },
             [this, promise, spinner](const std::exception &error) {
                 m_services.ui->closeSpinner(spinner);
                 m_services.ui->showErrorDialog(error.what(), "");
                 m_services.reportCaughtException("Error updating schedule", error.what(), false);
                 log().severe(std::string("Error updating schedule: ") + error.what());
                 promise->finish();
             });
    return promise->future();
}

} // namespace movara
