#pragma once

#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/workout.bloc.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/schedule/schedule-entry.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExerciseEvolution;
class PresetCache;
class SupersetExerciseRoutine;

/// Records an evolution of the newer scheme in the schedule, forwards or in reverse: its id joins the added or
/// removed set (neither loses one), and its conditions count as fulfilled or no longer.
void executeEvolutionForSchedule(Schedule &schedule, const std::string &evolutionId, bool reverse);

/// Replays an evolution of the older scheme on a routine the user edited, starting from `exercise`: "add"
/// puts the rebuilt program's new exercise after every occurrence of `exercise`, "unlock" marks it unlocked,
/// "remove" takes the target out. The routine to save: the fresh copy when it lacks an exercise to add, else
/// the edited routine, whose stored list holds the edits.
RoutinePtr applyEvolutionActionsLocally(const RoutinePtr &userRoutine, const RoutinePtr &freshRoutine,
                                        const BaseExerciseRoutine &exercise, const ExerciseEvolution &evolution,
                                        const std::function<void(const std::string &, const Json &)> &logEvent = {});

/// Replaces an exercise of the routine (at the top level or inside a superset) by another, in place. With a
/// preset the new exercise is built from it and keeps the old one's sets, behaviour and rest. The new exercise
/// gets its own copies of the old one's alternatives. Fails with "Exercise not found in routine" before any
/// change. Without a preset cache the preset handed in is used as it is.
QFuture<void> swapExerciseOfRoutine(Routine &routine, const BaseExerciseRoutine &oldExercise, BaseExerciseRoutine newExercise,
                                    const std::optional<ExercisePreset> &preset, const PresetCache *presets = nullptr);

/// Independent copies of exercises through their stored form; entries that cannot be read back are dropped.
std::optional<ExerciseRoutineList> copiedExercises(const std::optional<ExerciseRoutineList> &exercises);

/// One button of a routine page dialog: the value it closes the dialog with, and how it is drawn.
struct PageDialogAction {
    /// destructive: a text button in the error colour; destructiveFilled: a filled one on it.
    enum class Style { plain, primaryAccent, primaryText, destructive, destructiveFilled };
    std::string text;
    int value = 0;
    Style style = Style::plain;
};

/// A dialog of the routine page: title, text and buttons in their order.
struct PageDialog {
    std::string title;
    std::string message;
    std::vector<PageDialogAction> actions;
    /// Logical pixels; none for the dialog's own width.
    std::optional<int> maxWidth;
    /// The actions as unticked check box rows under the text, a tick answering, instead of buttons.
    bool asCheckboxRows = false;
};

/// Where the routine page's state talks to the user and moves: the dialogs, the snack bar and the navigator
/// of the page that owns it.
class IRoutinePageUi {
public:
    virtual ~IRoutinePageUi() = default;
    /// Settles with the value of the button that closed it; none when it was dismissed.
    virtual QFuture<std::optional<int>> showDialog(const PageDialog &dialog) = 0;
    virtual void showErrorDialog(const std::string &error, const std::string &stackTrace) = 0;
    virtual void showNoConnectionMessage() = 0;
    /// A busy spinner until closeSpinner with its id; the user cannot close it.
    virtual int showSpinner(const std::string &message) = 0;
    virtual void closeSpinner(int id) = 0;
    virtual void push(const std::string &routeName) = 0;
    /// Makes the routes the navigator's whole stack, bottom first.
    virtual void replaceStack(const std::vector<std::string> &routeNames) = 0;
    /// Closes the top route of the page's navigator.
    virtual void closeTop() = 0;
};

/// The program page's state as a routine opened from it uses it.
class IProgramPageState {
public:
    virtual ~IProgramPageState() = default;
    virtual SchedulePtr schedule() const = 0;
    /// A program not saved yet.
    virtual bool isProvisional() const = 0;
    /// Rebuilds and saves the shown program under its own dialogs; none when nothing was rebuilt.
    virtual QFuture<SchedulePtr> updateSchedule() = 0;
    virtual void initSchedule(const SchedulePtr &schedule) = 0;
    virtual void notifyListeners() = 0;
};

/// The program page as a routine page shown for one of its days uses it, beyond what the page's state needs.
class IRoutinePageProgramPage : public IProgramPageState {
public:
    /// Saves or discards pending program changes under the program page's own questions; true lets the
    /// workout start.
    virtual QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() = 0;
    /// The program page lets the user move routines between days.
    virtual bool isReorderMode() const = 0;
    /// Puts the shown routine on the day the program page has picked for it.
    virtual QFuture<void> onScheduleRoutine() = 0;
    /// The day at the selected day of the selected phase of the shown phases; none without a selection.
    virtual std::optional<ScheduleEntry> selectedScheduleEntry() const = 0;
};

/// The state behind the detail page of one routine: loads it with its exercises, finds the program it belongs
/// to, applies the user's exercise statuses, runs the checks and dialogs before a workout starts from it, and
/// hands the start to the workout holder. After dispose it notifies nobody; work in flight still completes.
class RoutinePageState : public QObject {
    Q_OBJECT
public:
    /// What the running workout holder reports and offers to the start.
    enum class RunningWorkout { none, workout, followAlong };

    struct Services {
        IRoutinePageUi *ui = nullptr;
        std::function<QFuture<RoutinePtr>(const std::string &id, bool forceFetch, bool ensureExercisesFetched)> getRoutine;
        std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> loadRoutineExercises;
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        /// Runs the status migration, then applies the user's preset statuses to the routine's exercises.
        std::function<QFuture<void>(Routine &routine, const std::optional<std::string> &uid, const QObject *owner)>
            fetchAndApplyPresetStatuses;
        /// Forgets the cached exercise statuses, so that another user's are read.
        std::function<void()> resetExerciseStatuses;
        std::function<std::optional<std::string>()> signedInUid;
        std::function<QFuture<bool>()> checkConnection;
        std::function<RunningWorkout()> runningWorkout;
        std::function<QFuture<bool>(Routine routine, const std::optional<std::string> &uid,
                                    const std::optional<SelectedScheduleEntry> &day, bool startedFromProgramPage)>
            startWorkout;
        std::function<QFuture<bool>(const std::optional<std::string> &uid, Routine routine,
                                    const std::optional<SelectedScheduleEntry> &day, bool startedFromProgramPage)>
            startFollowAlong;
        /// Rebuilds the personal program; answers the generator's result, whose "schedule" is the new program.
        std::function<QFuture<Json>(ScheduleAdjustment adjustment)> adjustSchedule;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        std::function<void(const std::string &message, const std::string &error, bool fatal)> reportCaughtException;
        std::function<int64_t()> nowMs;
        std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> editRoutine;
        /// Calls `onChange` after every change of the routine cache for as long as `receiver` lives; unset,
        /// the page keeps the routine it loaded.
        std::function<void(QObject *receiver, std::function<void()> onChange)> watchRoutineCache;
        /// The routine the cache holds for the id; null for none.
        std::function<RoutinePtr(const std::string &id)> cachedRoutine;
        std::function<QFuture<SchedulePtr>()> getPersonalProgram;
        std::function<QFuture<SchedulePtr>(const SchedulePtr &schedule)> resetToPreviousRoutineIds;
        /// The signed-in user's edited generated routines.
        std::function<QFuture<std::vector<Routine>>()> fetchUserUpdatedRoutines;
        /// The questionnaire answers of the signed-in user's record, changed in place; none without.
        std::function<Json *()> userQuestionnaire;
        /// The equipment the questionnaire answers make available; none when they name none. May rewrite an
        /// older form of the answers in place.
        std::function<std::optional<std::vector<std::string>>(Json &questionnaire)> getEquipment;

        /// The live services: the process-wide caches, the running workout holder and the connectivity.
        static Services live(IRoutinePageUi &ui);
    };

    struct Options {
        RoutinePtr routine;
        std::optional<std::string> routineId;
        std::optional<std::string> scheduleId;
        std::optional<ScheduleEntry> selectedScheduleEntry;
        std::function<void(const RoutinePtr &)> fetchedRoutineCallback;
        std::optional<std::string> forUid;
        IProgramPageState *programPageState = nullptr;
    };

    /// Starts loading at once.
    RoutinePageState(Services services, Options options, QObject *parent = nullptr);
    /// A state without a program page or schedule id, settled once its routine is loaded.
    static QFuture<std::shared_ptr<RoutinePageState>> createSync(Services services, RoutinePtr routine,
                                                                 std::optional<std::string> routineId,
                                                                 std::optional<ScheduleEntry> selectedScheduleEntry,
                                                                 std::optional<std::string> forUid);

    const RoutinePtr &routine() const { return m_routine; }
    const SchedulePtr &program() const { return m_program; }
    const std::optional<ScheduleEntry> &selectedScheduleEntry() const { return m_selectedScheduleEntry; }
    const std::optional<std::string> &scheduleId() const { return m_scheduleId; }
    const std::optional<std::string> &forUid() const { return m_forUid; }
    /// The program page that opened the routine; none otherwise.
    IProgramPageState *programPageState() const { return m_programPageState; }
    bool disposed() const { return m_disposed; }

    QFuture<void> fetch(RoutinePtr routine, std::optional<std::string> routineId,
                        std::function<void(const RoutinePtr &)> callback, std::optional<ScheduleEntry> selectedScheduleEntry);
    void setRoutine(RoutinePtr routine);
    /// Shows the cache's routine of the shown id when it was saved later than the one shown (a workout that
    /// updated its routine, say), with the user's statuses applied again.
    void followLaterSave();
    /// Takes the day as its program holds it now (a finished workout marks it done), so that the start
    /// flow and the views see that state; notifies.
    void setSelectedScheduleEntry(const ScheduleEntry &day);
    void notify();
    QFuture<void> getProgram();
    QFuture<void> refreshSelectedRoutinePreview();
    QFuture<void> fetchAndApplyPresetStatuses();
    /// Toggles the selected day between done and not done in the program held here; nothing is saved.
    void markCompleted();

    /// The start of a workout: the dialogs in their order, then the hand-over to the workout holder and the
    /// workout route. isCurrentDay: none from the routine and home pages.
    QFuture<void> onStartWorkout(std::optional<bool> isCurrentDay = std::nullopt,
                                 std::optional<int64_t> currentDay = std::nullopt,
                                 std::optional<int64_t> selectedDay = std::nullopt);
    void prepareStartWorkout();
    QFuture<std::optional<bool>> showWorkoutAlreadyCompletedDialog(const ScheduleEntry &day);
    QFuture<std::optional<bool>> showNotCurrentDayDisclaimer(std::optional<bool> isCurrentDay,
                                                            std::optional<int64_t> currentDay,
                                                            std::optional<int64_t> selectedDay);

    /// Rebuilds the program through the program page when opened from it, else through the schedule cache,
    /// and shows the routine the rebuilt program holds for the selected day.
    QFuture<void> adjustSchedule(ScheduleAdjustment adjustment = {}, std::optional<std::string> spinnerMessage = {});
    /// Rebuilds the program when an exercise of the routine has a transformation the program has applied;
    /// not waited for, failures are logged and reported.
    void checkTransformationRequired();

    /// Puts back the routines that adjustments replaced; fails "Program is null" without a program.
    QFuture<void> resetAdjustments();
    /// The older evolution scheme: records the evolution on the program, rebuilds the personal program and
    /// repairs the generated routines the user edited. False at once without a loaded routine or a program.
    QFuture<bool> executeEvolution(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise, bool reverse);
    /// The newer scheme: records the evolution in the program and rebuilds it; true when it was rebuilt.
    QFuture<bool> executeEvolutionNew(const std::string &evolutionId, bool reverse);

    /// Replaces an exercise for this workout only ("workout"), in the routine ("routine", the default) or in
    /// the program's exercise choice ("program"), after the equipment check; closes the swap page.
    QFuture<void> swapExercise(const BaseExerciseRoutine &oldExercise, const BaseExerciseRoutine &newExercise,
                               const std::optional<ExercisePreset> &preset, const std::optional<std::string> &scope = {});
    /// False when the user declined to add the equipment the new exercise needs.
    QFuture<bool> handleMissingEquipment(const BaseExerciseRoutine &newExercise);
    /// The ability configuration of the phase holding this routine that governs the exercise.
    std::optional<AbilityConfig> getAbilityConfigForExercise(const BaseExerciseRoutine &exercise) const;
    std::optional<ProgramAbility> getProgramAbilityForExercise(const BaseExerciseRoutine &exercise) const;
    /// Replaces a top-level superset by one of its alternatives and saves a routine the user created.
    QFuture<void> swapSupersetExercise(const SupersetExerciseRoutine &oldSuperset, const SupersetExerciseRoutine &newSuperset);

    /// The completion of the last start's hand-over (connection check, start, navigation).
    QFuture<void> lastStart() const { return m_lastStart; }

    void dispose();

signals:
    void changed();

private:
    struct SkipForward {
        int64_t days = 0;
        int64_t skipped = 0;
    };
    /// The skip-forward question of a selected day of a schedule, or none when it is not asked.
    std::optional<SkipForward> skipForwardFor(const SequentialSchedule &schedule, const ScheduleEntry &selected) const;
    QFuture<bool> confirmScheduleDay();
    QFuture<void> askUnfinishedWorkout();
    QFuture<void> startWorkoutNow();
    void failStart(const std::string &operation, const std::exception &error);
    std::optional<SelectedScheduleEntry> workoutDay() const;
    /// The ability configuration for the exercise's main ability in the phase holding this routine.
    AbilityConfig *abilityConfigFor(const BaseExerciseRoutine &exercise) const;
    QFuture<void> swapInScope(const BaseExerciseRoutine &oldExercise, const BaseExerciseRoutine &newExercise,
                              const std::optional<ExercisePreset> &preset, const std::string &scope);
    bool createdBySignedInUser() const;
    /// The program day at the selected day's phase index and position; none when the program no longer has it.
    ScheduleEntry *programDayAtSelected() const;

    Services m_services;
    RoutinePtr m_routine;
    SchedulePtr m_program;
    IProgramPageState *m_programPageState = nullptr;
    std::optional<ScheduleEntry> m_selectedScheduleEntry;
    std::optional<std::string> m_scheduleId;
    std::optional<std::string> m_forUid;
    bool m_disposed = false;
    QFuture<void> m_lastStart = QtFuture::makeReadyFuture();
};

} // namespace movara
