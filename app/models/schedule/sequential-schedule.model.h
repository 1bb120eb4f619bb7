#pragma once

#include "models/json.h"
#include "models/schedule/schedule.model.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara {

class AbilityConfig;
class ExercisePrescription;
class ProgramAbility;
class SequentialSchedule;
class Workout;

/// A schedule as readers and the cache hand it out: one shared object that the steps started by its
/// initialisation go on changing.
using SchedulePtr = std::shared_ptr<SequentialSchedule>;

/// The one kind of schedule: phases walked in order, day by day, from the start of the current cycle.
///
/// Terms: the working phase list is `phases`, or `templatePhases` while there are none; a workout day has a
/// routine and is no off day; an open day is a workout day without a workout id (the "missed" and "reset"
/// markers count as ids). Days are counted on the local calendar.
class SequentialSchedule final : public Schedule, public std::enable_shared_from_this<SequentialSchedule> {
public:
    using Done = std::function<void(std::exception_ptr error)>;
    /// Calls the answer when there is one.
    static void answer(const Done &done, std::exception_ptr error = nullptr);

    /// Computed from the clock and the days, written for readers elsewhere, never read back.
    int64_t currentPhaseIndex = 0;
    /// Negative before the current phase starts.
    int64_t currentDayInCurrentPhase = 0;
    /// Not stored: whole days since the start day.
    int64_t daysSinceStarted = 0;
    /// Not stored: a new cycle is being generated.
    bool isUpdating = false;
    /// Not stored: an edit not yet saved.
    std::optional<bool> isProvisional;
    /// Keys this client does not know, written back after its own.
    Json extras = Json::object();

    // Making schedules.
    /// A new editable program of one phase of seven rest days, created by the signed-in user.
    static SequentialSchedule create();
    /// As create(), marked as a template of itself.
    static SequentialSchedule createTemplate();
    /// A placeholder of three phases shown while schedules load.
    static SequentialSchedule skeleton();
    /// A started copy of a program schedule, from the starting date (now when none).
    static SequentialSchedule startSchedule(const SequentialSchedule &source, const std::optional<Json> &questionnaire,
                                            std::optional<int64_t> startingDateMs = std::nullopt);
    /// A started copy for the user: the same id for the signed-in user's own copy, a new one for a client's.
    static SequentialSchedule startScheduleForUser(const SequentialSchedule &source, const std::string &uid);

    /// Reads the stored form, moves the personal program's questionnaire over from the user record, and
    /// initialises: the steps that init starts act on the returned schedule itself. A scheme other than the
    /// known ones fails the read with std::invalid_argument.
    static SchedulePtr fromJson(const Json &j);
    /// The record alone, without initialisation.
    static SequentialSchedule recordFromJson(const Json &j);
    Json toJson() const override;
    /// The stored form without the keys named ("phases", "currentExercises"), for comparing the rest.
    Json toJsonWithout(std::initializer_list<std::string_view> keys) const;

    /// Starts an editable schedule in place; the caller saves.
    void startIfNotStarted();
    /// Recomputes today's phase and day (handling missed days), links every day to its place, restores or
    /// drops a pending phase-completion acknowledgement, and for the signed-in user's own schedule starts the
    /// reminder, the evolution-state migration and the next cycle where due. The migration and the next cycle
    /// change this schedule later on, so they start only when it is held by a shared pointer; a plain value
    /// (a working copy) starts neither.
    void init();

    // Today's phase and day.
    void calculateCurrentPhase();
    void calculateCurrentDay();
    /// The working phase list; none when the schedule has neither list.
    const std::vector<SchedulePhase> *workingPhases() const;
    std::vector<SchedulePhase> *workingPhases();
    const SchedulePhase *currentPhase() const;
    /// Today's day of the current phase; none before the phase starts or beyond its last day.
    const ScheduleEntry *currentDay() const;
    ScheduleEntry *currentDay();
    /// The first open day of the current phase.
    std::optional<int64_t> nextWorkoutIndex() const;
    /// Moves the open day at `index` of the phase `count` days later behind missed placeholders.
    void pushWorkoutBack(int64_t index, int64_t count, int64_t phaseIndex);
    /// Marks every open day of the current phase before today as missed.
    void markMissedWorkouts();
    /// Starts the cycle again from the repeating template phases, or asks for the next cycle.
    void repeatSchedule();

    // Recording workouts.
    /// Records a workout that was not started from a schedule day on the day it belongs to; answers with the
    /// save, or at once when it stops early.
    void markWorkoutAsFinished(Workout &workout, Done done);
    /// Records a workout on the day it was started from, jumping ahead when that day lies after today's.
    void completeWorkout(const Workout &workout, Done done);
    /// Makes the day today, marking the open days before it "reset"; the caller saves.
    void jumpToDay(int64_t phaseIndex, int64_t dayIndex);
    /// Sets the pending acknowledgement when every day of the current phase is done.
    void checkPhaseCompleted();
    bool isLastPhase() const;
    bool programCycleFinished() const;

    // Queries.
    std::vector<ScheduleEntry> combinedSchedule() const;
    std::vector<ScheduleEntry> combinedTemplateSchedule() const;
    /// From today's day on: today's day and every day with a routine.
    std::vector<ScheduleEntry> upcomingEntires() const;
    std::vector<std::string> allRoutineIds() const;
    std::vector<std::optional<std::string>> phaseIds() const;
    const SchedulePhase *getPhaseById(const std::string &phaseId) const;
    /// Percentage of the workout days that carry a workout id or marker.
    double progress() const;
    bool isPersonalProgram() const;
    bool isV5OrNewer() const;
    std::optional<AbilityConfig> getAbilityConfigForExercise(const std::optional<std::string> &mainAbility,
                                                             const std::optional<std::string> &phaseId,
                                                             const std::optional<std::string> &routineId) const;
    std::optional<ExercisePrescription> getPrescriptionForPreset(const std::optional<std::string> &mainAbility,
                                                                 const std::optional<std::string> &phaseId,
                                                                 const std::string &presetId,
                                                                 const std::optional<std::string> &routineId) const;
    std::optional<ProgramAbility> getProgramAbilityForExercise(const std::string &mainAbility) const;
    /// The compact form handed to the AI assistant.
    Json toJsonForAI() const;

    // Evolution state.
    void addFulfilledEvolutionLiteralsForCompletedEvolutions();

    // Side effects that finish later, on the event loop.
    /// Stores the schedule through the schedule caches.
    void saveChanges(Done done = {}) const;
    /// Keeps the daily workout reminder on the next workout.
    void scheduleNextWorkoutReminder(Done done = {}) const;

private:
    void setQuestionnaireBackwardsCompatibility();
    void linkDays();
    void restorePendingAck();
    void realignToWeekdays();
    bool belongsToSignedInUser() const;
    void recordOn(ScheduleEntry &day, const Workout &workout, bool clearMissed) const;
    void finishRecording(Done done);
    int64_t daysBeforePhase(int64_t phaseIndex) const;
};

/// Generates the schedule's next cycle (after a pause, unless one is being generated already); failures are
/// logged and clear the updating flag so that a later read tries again.
void nextCycle(std::shared_ptr<SequentialSchedule> schedule);
/// Moves the evolution state of the older layout (the user's exercise status group) into the schedule once,
/// then saves it; a failed read leaves the schedule unchanged and is passed on.
void migrateExerciseStatusGroup(std::shared_ptr<SequentialSchedule> schedule, SequentialSchedule::Done done);
/// Brings the evolution state up to date after a finished workout. Every step runs even when one before it
/// failed; each failure is logged, and the answer never fails.
void updateEvolutions(std::shared_ptr<SequentialSchedule> schedule, std::shared_ptr<Workout> workout,
                      SequentialSchedule::Done done);

/// Re-plans the days from `first` on, week by week, onto the training weekdays (seven flags, Monday first)
/// counted from `startWeekday`, and trims trailing rest days that sit on training weekdays.
std::vector<ScheduleEntry> correctScheduleWeekdays(const std::vector<ScheduleEntry> &days,
                                                   const std::vector<bool> &weekdays, int64_t first, int startWeekday);

} // namespace movara
