#pragma once

#include "models/json.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseWorkout;
class ExerciseStatusGroup;
class SequentialSchedule;
class Workout;

/// What the schedule logic needs from the layers above it: the reminder, the caches and the store, the
/// program generator, analytics, the signed-in user's record and the training calculations. Every
/// asynchronous call answers exactly once, on the event loop; an error is passed as an exception pointer.
/// Without an installed environment the schedule logic computes and records in memory and starts nothing.
class IScheduleEnvironment {
public:
    using Done = std::function<void(std::exception_ptr error)>;

    virtual ~IScheduleEnvironment() = default;

    /// Runs the step on the event loop after the delay, when the caller has finished.
    virtual void runLater(int64_t delayMs, std::function<void()> step) = 0;

    // The daily workout reminder and its device preferences.
    /// "ENABLE_WORKOUT_REMINDER".
    virtual bool workoutReminderEnabled() const = 0;
    /// "WORKOUT_REMINDER_TIME": hours and minutes separated by a colon; none when not set.
    virtual std::optional<std::string> workoutReminderTime() const = 0;
    virtual void clearWorkoutReminder(Done done) = 0;
    /// Daily at the time of day of the instant, from that instant on.
    virtual void setWorkoutReminder(int64_t atMs, const std::optional<std::string> &routineName, Done done) = 0;
    /// The routine's name; none when the routine is not found.
    virtual void routineName(const std::string &routineId,
                             std::function<void(std::optional<std::string> name)> reply) = 0;

    // The schedule caches and the store.
    /// Stores the schedule (cache, then the back end in use) and records the analytics event of the change.
    virtual void saveSchedule(const SequentialSchedule &schedule, Done done) = 0;
    /// Puts the schedule into the cache without storing it and tells the previews that schedules changed.
    virtual void updateScheduleLocally(const SequentialSchedule &schedule) = 0;
    /// Has the program generator make the schedule's next cycle and stores the result as the schedule.
    virtual void adjustSchedule(const SequentialSchedule &schedule, const std::optional<Json> &questionnaire,
                                Done done) = 0;
    /// The schedule whose completed phase the home page asks the user to acknowledge.
    virtual void setPendingCompletionSchedule(const SequentialSchedule &schedule) = 0;

    // The signed-in user's record.
    /// Takes the questionnaire off the signed-in user's record in memory; none when it holds none.
    virtual std::optional<Json> takeUserQuestionnaire() = 0;
    /// Saves the user when the gender changes.
    virtual void setGender(int64_t gender) = 0;
    virtual void fetchExerciseStatusGroup(const std::string &uid,
                                          std::function<void(std::optional<ExerciseStatusGroup> group,
                                                             std::exception_ptr error)> reply) = 0;

    /// The one analytics entry point.
    virtual void logEvent(const std::string &name, const Json &properties) = 0;

    // The training calculations that bring a schedule's evolution state up to date after a workout. The
    // progress update may fail by throwing; the two checks answer when done. The schedule and the workout
    // outlive the calls.
    virtual void updateProgressPercentage(BaseExerciseWorkout &exercise, SequentialSchedule &schedule) = 0;
    /// The older evolution scheme.
    virtual void checkExerciseLiteralsForWorkout(Workout &workout, SequentialSchedule &schedule, Done done) = 0;
    /// The newer evolution scheme.
    virtual void checkEvolutionConditionsForWorkout(SequentialSchedule &schedule, Workout &workout, Done done) = 0;
};

} // namespace movara
