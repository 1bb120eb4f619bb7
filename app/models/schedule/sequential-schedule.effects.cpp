#include "models/schedule/sequential-schedule.model.h"

#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/local-calendar.h"
#include "models/services/model-services.h"
#include "models/services/schedule-environment.h"

#include <set>
#include <stdexcept>

namespace movara {

namespace {

constexpr int64_t kNextCycleDelayMs = 200;
constexpr const char *kOlderStatusGroupId = "PersonalProgramExerciseStatusGroup";

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
};

/// "H:M" without leading zeros (leading zeros are read too); none for anything else.
std::optional<TimeOfDay> reminderTimeOfDay(const std::string &text)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    try {
        size_t hoursEnd = 0;
        size_t minutesEnd = 0;
        const int hours = std::stoi(text.substr(0, colon), &hoursEnd);
        const int minutes = std::stoi(text.substr(colon + 1), &minutesEnd);
        if (hoursEnd != colon || minutesEnd != text.size() - colon - 1 || hours < 0 || hours > 23 || minutes < 0
            || minutes > 59)
            return std::nullopt;
        return TimeOfDay{hours, minutes};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::string messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

/// The environment is always handed an answer to call, also when the caller wants none.
SequentialSchedule::Done answerTo(SequentialSchedule::Done done)
{
    return [done = std::move(done)](std::exception_ptr error) { SequentialSchedule::answer(done, error); };
}

/// The schedules whose next cycle is being generated: a schedule read again while its generation runs is a
/// new object, so the flag on the object alone would not stop a second generation.
std::set<std::string> &schedulesBeingGenerated()
{
    static std::set<std::string> ids;
    return ids;
}

void takeOverOlderEvolutionState(SequentialSchedule &schedule, const ExerciseStatusGroup &group)
{
    schedule.ignoredTransformationIds = group.ignoredTransformationIds;
    schedule.appliedExerciseTransformationIds = group.appliedExerciseTransformationIds;
    schedule.ignoredExerciseEvolutionIds = group.ignoredExerciseEvolutionIds;
    schedule.appliedExerciseEvolutionIds = group.appliedExerciseEvolutionIds;
    schedule.fulfilledExerciseEvolutionsLiteralIds = group.fulfilledExerciseEvolutionsLiteralIds;
    // An empty list rather than none, so that the migration does not run again.
    schedule.evolutions = group.evolutions.value_or(std::vector<ExerciseEvolutionNew>{});
    schedule.currentExercises = group.currentExercises;
    schedule.evolutionCategories = group.evolutionCategories;

    json::RecordMap<ExerciseEvolutionProgress> progresses;
    for (const auto &[key, status] : group.exerciseStatuses) {
        ExerciseEvolutionProgress progress;
        progress.id = key;
        progress.progressPercentage = status.progressPercentage;
        progress.goalDescription = status.goalDescription;
        progress.progressionStatuses.reset();
        if (status.progressionStatuses) {
            ExerciseEvolutionProgress::ProgressionStatuses progressions;
            for (const auto &[progressionKey, progression] : *status.progressionStatuses) {
                ProgressionEvolutionProgress item;
                item.id = progressionKey;
                item.progressPercentage = progression.progressPercentage;
                item.goalDescription = progression.goalDescription;
                progressions.emplace_back(progressionKey, std::move(item));
            }
            progress.progressionStatuses = std::move(progressions);
        }
        progresses.emplace_back(key, std::move(progress));
    }
    schedule.exerciseEvolutionProgresses = std::move(progresses);
}

} // namespace

void SequentialSchedule::answer(const Done &done, std::exception_ptr error)
{
    if (done)
        done(error);
}

void SequentialSchedule::saveChanges(Done done) const
{
    if (auto *environment = services::scheduleEnvironment())
        environment->saveSchedule(*this, answerTo(std::move(done)));
    else
        answer(done);
}

void SequentialSchedule::scheduleNextWorkoutReminder(Done done) const
{
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    const auto next = nextWorkoutIndex();
    const auto timeText = environment ? environment->workoutReminderTime() : std::nullopt;
    if (!environment || !environment->workoutReminderEnabled() || !timeText || !next || isStarted != true
        || isPaused == true) {
        answer(done);
        return;
    }
    const auto time = reminderTimeOfDay(*timeText);
    if (!time) {
        answer(done, std::make_exception_ptr(std::invalid_argument("Unreadable reminder time: " + *timeText)));
        return;
    }
    done = answerTo(std::move(done));
    const int64_t daysAhead = *next - currentDayInCurrentPhase;
    const auto routineId = currentPhase()->schedule[static_cast<size_t>(*next)].routineId;
    environment->clearWorkoutReminder([environment, time = *time, daysAhead, routineId, done](std::exception_ptr error) {
        if (error) {
            answer(done, error);
            return;
        }
        int64_t at = localCalendar::atTimeOfDay(services::nowMs(), time.hours, time.minutes);
        if (daysAhead > 0)
            at = localCalendar::addDays(at, daysAhead);
        if (!routineId) {
            answer(done);
            return;
        }
        environment->routineName(*routineId, [environment, at, done](std::optional<std::string> name) mutable {
            if (at < services::nowMs())
                at = localCalendar::addDays(at, 1);
            environment->setWorkoutReminder(at, name, done);
        });
    });
}

void nextCycle(std::shared_ptr<SequentialSchedule> schedule)
{
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    if (!environment)
        return;
    environment->runLater(kNextCycleDelayMs, [environment, schedule] {
        const std::string id = schedule->id.value_or("");
        if (schedule->isUpdating || schedulesBeingGenerated().count(id))
            return;
        schedulesBeingGenerated().insert(id);
        schedule->isUpdating = true;
        environment->updateScheduleLocally(*schedule);

        const int64_t now = services::nowMs();
        schedule->startedAt = now;
        if (schedule->questionnaire && schedule->questionnaire->is_object())
            (*schedule->questionnaire)["startingWeekday"] = localCalendar::weekday(now);
        schedule->currentPhaseIndex = 0;
        schedule->currentDayInCurrentPhase = 0;
        schedule->daysSinceStarted = 0;
        schedule->scheduleRounds = schedule->scheduleRounds.value_or(0) + 1;
        schedule->startNextCycle = true;

        const auto settle = [environment, schedule, id](std::exception_ptr error) {
            schedulesBeingGenerated().erase(id);
            if (!error)
                return;
            schedule->isUpdating = false;
            environment->updateScheduleLocally(*schedule);
            services::logSevere("Error updating program " + id, messageOf(error));
        };
        if (!schedule->exerciseStatusGroupId) {
            settle(std::make_exception_ptr(std::runtime_error("The schedule has no exercise status group")));
            return;
        }
        environment->adjustSchedule(*schedule, schedule->questionnaire, settle);
    });
}

void migrateExerciseStatusGroup(std::shared_ptr<SequentialSchedule> schedule, SequentialSchedule::Done done)
{
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    const auto uid = services::signedInUserId();
    if (!environment || !uid || schedule->evolutions || schedule->isStarted != true
        || schedule->id == Schedule::kPersonalProgramId) {
        SequentialSchedule::answer(done);
        return;
    }
    environment->fetchExerciseStatusGroup(*uid, [schedule, done](std::optional<ExerciseStatusGroup> group,
                                                                 std::exception_ptr error) {
        if (error || !group || schedule->exerciseStatusGroupId != kOlderStatusGroupId) {
            SequentialSchedule::answer(done, error);
            return;
        }
        takeOverOlderEvolutionState(*schedule, *group);
        schedule->saveChanges();
        SequentialSchedule::answer(done);
    });
}

void updateEvolutions(std::shared_ptr<SequentialSchedule> schedule, std::shared_ptr<Workout> workout,
                      SequentialSchedule::Done done)
{
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    if (!environment) {
        SequentialSchedule::answer(done);
        return;
    }
    migrateExerciseStatusGroup(schedule, [environment, schedule, workout, done](std::exception_ptr migrationError) {
        // A failed read of the older state must not keep the workout off the schedule.
        if (migrationError)
            services::logSevere("Error migrating the exercise status group of program " + schedule->id.value_or("null"),
                                messageOf(migrationError));
        try {
            for (BaseExerciseWorkout *exercise : workout->getCurrentBaseExercises())
                if (exercise->isWarmup != true)
                    environment->updateProgressPercentage(*exercise, *schedule);
        } catch (const std::exception &error) {
            services::logSevere("Error updating progress percentages for workout " + workout->id, error.what());
        }
        const std::string checkFailure = "Error checking exercise literals for workout " + workout->id;
        environment->checkExerciseLiteralsForWorkout(*workout, *schedule, [=](std::exception_ptr literalError) {
            if (literalError)
                services::logSevere(checkFailure, messageOf(literalError));
            environment->checkEvolutionConditionsForWorkout(*schedule, *workout, [=](std::exception_ptr conditionError) {
                if (conditionError)
                    services::logSevere(checkFailure, messageOf(conditionError));
                SequentialSchedule::answer(done);
            });
        });
    });
}

} // namespace movara
