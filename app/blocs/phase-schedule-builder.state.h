#pragma once

#include "blocs/exercise-drag-list.state.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/schedule-phase.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

struct User;

/// The working copy of one phase in the phase schedule builder: its days as weeks, one exercise list per day
/// that holds a routine, and the routines placed, moved, copied and edited on those days. Days that share a
/// routine id share the routine: an edit on one is carried to all unless the coach modifies individually.
/// Nothing is stored until `save`, and then only the routines made or changed here.
class PhaseScheduleBuilderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The phase schedule builder page makes its state.")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool modifyRoutinesIndividually READ modifyRoutinesIndividually NOTIFY changed)
public:
    struct Services {
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        /// The routine with its exercises; null when it is not found.
        std::function<QFuture<std::shared_ptr<Routine>>(const std::string &id)> getRoutine;
        std::function<QFuture<std::shared_ptr<Routine>>(const std::shared_ptr<Routine> &routine)> editRoutine;
        /// Whether the signed-in coach may change the routine for everyone who runs it (its creator, or a
        /// coach of its organisation); the back end refuses the write otherwise.
        std::function<bool(const Routine &routine)> mayWriteRoutine;
        /// A new empty routine of the signed-in user.
        std::function<Routine()> newRoutine;
        /// Whether a Shift key is down right now.
        std::function<bool()> isShiftHeld;
        /// A dialog of two buttons: false for the first, true for the second, none when it was dismissed.
        std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message,
                                                   const QString &first, const QString &second)>
            choose;
        std::function<void(const QString &message)> showSuccess;
        std::function<QFuture<void>(const QString &message, std::function<QFuture<void>()> work)> showSpinnerWhile;
        std::function<void(const QString &message)> showError;
        /// Runs after the next frame has been drawn.
        std::function<void(std::function<void()> work)> afterNextFrame;
        /// Closes the builder's page with the edited phase.
        std::function<void(const SchedulePhase &phase)> close;
        /// What every day's exercise list opens its editors and asks with; the builder sets the hooks.
        ExerciseDragListState::Services dragList;
    };

    PhaseScheduleBuilderState(std::optional<std::string> clientUid, const SchedulePhase &phase, Services services,
                              QObject *parent = nullptr);
    ~PhaseScheduleBuilderState() override;

    const SchedulePhase &phase() const { return m_phase; }
    const std::optional<std::string> &clientUid() const { return m_clientUid; }
    const std::optional<std::string> &clientUsername() const { return m_clientUsername; }
    bool isLoaded() const { return m_isLoaded; }
    bool modifyRoutinesIndividually() const { return m_modifyRoutinesIndividually; }
    const std::set<std::string> &newlyCreatedRoutineIds() const { return m_newlyCreatedRoutineIds; }

    /// Loads the client's username and the routines, then builds the day lists.
    QFuture<void> init();

    int dayCount() const { return static_cast<int>(m_phase.schedule.size()); }
    int totalWeeks() const { return (dayCount() + 6) / 7; }
    std::vector<ScheduleEntry> getWeekEntries(int week) const;
    const ScheduleEntry *entry(int day) const;
    void addWeek();
    void addCopiedWeek(std::vector<ScheduleEntry> entries);
    void removeLastWeek();

    /// The day's list; null when the day has no routine id or no loaded routine.
    Q_INVOKABLE movara::ExerciseDragListState *getExerciseDragListStateForDay(int day) const;
    std::shared_ptr<Routine> routineForDay(int day) const;
    int getRoutineUsageCount(const std::string &routineId) const;
    bool isRoutineShared(const std::string &routineId) const { return getRoutineUsageCount(routineId) > 1; }
    bool isRoutineNewlyCreated(const std::optional<std::string> &routineId) const;
    Q_INVOKABLE void setModifyRoutinesIndividually(bool value);

    Q_INVOKABLE void moveRoutineToDay(int from, int to);
    Q_INVOKABLE void copyRoutineToDay(int from, int to);
    QFuture<void> setRoutineForDayFromDrag(int day, const std::string &routineId);
    Q_INVOKABLE void removeRoutineFromDay(int day);
    /// A new routine for an empty day from a dropped exercise or preset; a cancelled editor makes none.
    QFuture<void> addExerciseToDay(int day, const DraggedExercise &dragged);
    /// The routine the full routine editor returned for the day.
    void updateRoutineFromEdit(int day, const Routine &edited);

    /// The day view built last: dialogs and snack bars need one on screen, and edits are refused without.
    Q_INVOKABLE void setDayContext(QObject *context) { m_dayContext = context; }
    /// The gate of every day's list: yields whether the edit may go ahead.
    QFuture<bool> checkRoutineAvailability(int day);
    void createPrivateCopyOfRoutine(int day);
    void addUserToAssignedUsers(int day);

    /// The routines to store: those made here, and loaded ones changed here (by content).
    std::vector<std::shared_ptr<Routine>> routinesToSave() const;
    /// Stores them under a spinner and closes with the phase; a failure keeps everything and says so.
    QFuture<void> save();

signals:
    void changed();

private:
    struct Day {
        /// The list the day's state edits in place; the state holds a reference to it, so the list lives as
        /// long as the state does.
        std::shared_ptr<ExerciseRoutineList> exercises;
        std::shared_ptr<Routine> routine;
        ExerciseDragListState *state = nullptr;
        /// Names the day's hooks, which look the day up when they run: a moved list acts for its new day.
        int64_t token = 0;
    };

    bool inside(int day) const { return day >= 0 && day < dayCount(); }
    Day *dayAt(int day);
    const Day *dayAt(int day) const;
    std::optional<int> dayOfToken(int64_t token) const;
    /// The day's list from copies of the routine and the exercises, replacing any it had.
    void createDayState(int day, const Routine &routine, const ExerciseRoutineList &exercises);
    /// The day's list from a routine already read back (a private copy), with its stored exercises.
    void placeDayState(int day, Routine routine);
    void removeDayState(int day);
    /// Keeps a loaded routine, as read back, for telling changed routines from loaded ones at save.
    void rememberLoaded(const Routine &readBack);
    /// Lets go of a day's list: an edit it is running (behind a dialog) may still finish on it.
    static void retire(Day &day);
    void rebuildAllStatesWithSharedInstances();
    bool shouldModifyIndividually() const;
    void syncAfterEdit(int day);
    void copyChangesToSameRoutineDays(int day);
    void duplicateRoutineForDayIfNeeded(int day);
    bool contextShown() const { return !m_dayContext.isNull(); }
    void announceCreated(const std::string &name, bool afterFrame);
    void notify() { emit changed(); }

    SchedulePhase m_phase;
    std::optional<std::string> m_clientUid;
    std::optional<std::string> m_clientUsername;
    Services m_services;
    /// Keeps the order days were first given a list in: a replaced list keeps its place.
    std::vector<int> m_order;
    std::map<int, Day> m_days;
    /// The routines as they were loaded, to tell which ones the builder changed.
    std::map<std::string, Routine> m_loaded;
    std::set<std::string> m_newlyCreatedRoutineIds;
    bool m_isLoaded = false;
    bool m_modifyRoutinesIndividually = false;
    QPointer<QObject> m_dayContext;
    int64_t m_nextToken = 1;
};

} // namespace movara
