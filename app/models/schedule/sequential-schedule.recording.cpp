#include "models/schedule/sequential-schedule.model.h"

#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/local-calendar.h"
#include "models/services/model-services.h"
#include "models/services/schedule-environment.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

bool isDoneDay(const ScheduleEntry &day)
{
    return !day.routineId || day.isOffDay == true || day.workoutId;
}

std::string orNull(const std::optional<std::string> &text)
{
    return text.value_or("null");
}

void logScheduleEvent(const std::string &name, const Json &properties)
{
    if (auto *environment = services::scheduleEnvironment())
        environment->logEvent(name, properties);
}

} // namespace

void SequentialSchedule::recordOn(ScheduleEntry &day, const Workout &workout, bool clearMissed) const
{
    day.workoutId = workout.id;
    day.finishedAt = workout.finishedAt;
    if (clearMissed)
        day.isMissed = false;
}

void SequentialSchedule::markWorkoutAsFinished(Workout &workout, Done done)
{
    if (goalJourneys) {
        for (auto &[key, journey] : *goalJourneys) {
            try {
                journey.updateJourney(workout);
            } catch (const std::exception &error) {
                services::logSevere(std::string("Error updating goal journeys: ") + error.what(), error.what());
            }
        }
    }
    init();

    const int64_t now = services::nowMs();
    const int64_t daysDifference = localCalendar::daysBetween(now, workout.startedAt.value_or(now));
    ScheduleEntry *today = currentDay();
    Json properties = Json::object();
    properties["daysDifference"] = daysDifference;
    properties["currentDayRoutineId"] = today ? orNull(today->routineId) : "null";
    properties["currentDayWorkoutId"] = today ? orNull(today->workoutId) : "null";
    properties["routineId"] = orNull(workout.routineId);
    properties["workoutId"] = workout.id;
    const bool todayTakesIt = today && today->routineId == workout.routineId && !today->workoutId;

    if (daysDifference < 0) {
        if (!todayTakesIt) {
            services::logWarning("currentDay is not finished workout! daysDifference: " + std::to_string(daysDifference));
            logScheduleEvent("currentDay is not finished workout!", properties);
            finishRecording(std::move(done));
            return;
        }
        if (currentDayInCurrentPhase + daysDifference < 0) {
            services::logWarning("Day index is less than 0");
            logScheduleEvent("Day index is less than 0", properties);
            answer(done);
            return;
        }
        const ScheduleEntry before = *today;
        recordOn(*today, workout, true);
        auto &days = (*workingPhases())[static_cast<size_t>(currentPhaseIndex)].schedule;
        const auto first = days.begin() + (currentDayInCurrentPhase + daysDifference);
        const auto last = days.begin() + currentDayInCurrentPhase;
        if (!std::all_of(first, last, [](const ScheduleEntry &day) { return day.isMissed == true; })) {
            services::logWarning("Not all days are missed");
            logScheduleEvent("Not all days are missed", properties);
            // Nothing is saved, so nothing may stay recorded in memory either.
            *today = before;
            answer(done);
            return;
        }
        days.erase(first, last);
        init();
        logScheduleEvent("Marked workout as finished1", properties);
        saveChanges(std::move(done));
        return;
    }

    if (todayTakesIt) {
        recordOn(*today, workout, false);
        logScheduleEvent("Marked workout as finished2", properties);
    } else if (!today || !today->workoutId) {
        auto &days = (*workingPhases())[static_cast<size_t>(currentPhaseIndex)].schedule;
        const auto planned = std::find_if(days.begin(), days.end(), [&](const ScheduleEntry &day) {
            return day.routineId == workout.routineId && (!day.workoutId || day.workoutId == ScheduleEntry::kMissed);
        });
        if (planned != days.end()) {
            recordOn(*planned, workout, true);
            if (currentDayInCurrentPhase >= 0 && currentDayInCurrentPhase < static_cast<int64_t>(days.size()))
                std::iter_swap(planned, days.begin() + currentDayInCurrentPhase);
            logScheduleEvent("Marked workout as finished3", properties);
        }
    }
    finishRecording(std::move(done));
}

void SequentialSchedule::finishRecording(Done done)
{
    scheduleNextWorkoutReminder([](std::exception_ptr error) {
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &failure) {
            services::logSevere(std::string("Error setting workout reminder: ") + failure.what(), failure.what());
        }
    });
    checkPhaseCompleted();
    saveChanges(std::move(done));
}

void SequentialSchedule::completeWorkout(const Workout &workout, Done done)
{
    auto *list = workingPhases();
    const int64_t phaseIndex = workout.startedForProgramPhaseIndex.value_or(-1);
    const int64_t dayIndex = workout.startedForSchedulePhaseDayIndex.value_or(-1);
    if (!list || phaseIndex < 0 || phaseIndex >= static_cast<int64_t>(list->size()) || dayIndex < 0
        || dayIndex >= static_cast<int64_t>((*list)[static_cast<size_t>(phaseIndex)].schedule.size())) {
        answer(done, std::make_exception_ptr(std::out_of_range("The workout's schedule day does not exist")));
        return;
    }
    ScheduleEntry day = (*list)[static_cast<size_t>(phaseIndex)].schedule[static_cast<size_t>(dayIndex)];
    recordOn(day, workout, true);
    const int64_t ownPhase = day.phaseIndex.value_or(phaseIndex);
    const int64_t ownEntry = day.entryIndex.value_or(dayIndex);
    if (ownPhase >= 0 && ownPhase < static_cast<int64_t>(list->size())
        && ownEntry >= 0 && ownEntry < static_cast<int64_t>((*list)[static_cast<size_t>(ownPhase)].schedule.size()))
        (*list)[static_cast<size_t>(ownPhase)].schedule[static_cast<size_t>(ownEntry)] = day;

    const int64_t position = daysBeforePhase(ownPhase) + ownEntry;
    const ScheduleEntry *today = currentDay();
    const int64_t todayPosition = today ? daysBeforePhase(currentPhaseIndex) + currentDayInCurrentPhase : 0;
    const bool isToday = today && todayPosition == position;
    if (!isToday && day.isWorkoutDay() && todayPosition < position)
        jumpToDay(ownPhase, ownEntry);
    finishRecording(std::move(done));
}

void SequentialSchedule::jumpToDay(int64_t phaseIndex, int64_t dayIndex)
{
    if (auto *list = workingPhases()) {
        for (int64_t p = 0; p <= phaseIndex && p < static_cast<int64_t>(list->size()); ++p) {
            auto &days = (*list)[static_cast<size_t>(p)].schedule;
            const int64_t end = p < phaseIndex ? static_cast<int64_t>(days.size())
                                               : std::min<int64_t>(dayIndex, static_cast<int64_t>(days.size()));
            for (int64_t d = 0; d < end; ++d) {
                ScheduleEntry &day = days[static_cast<size_t>(d)];
                if (!day.workoutId) {
                    day.workoutId = ScheduleEntry::kReset;
                    day.finishedAt.reset();
                }
            }
        }
    }
    // Counted on the calendar, so that a daylight-saving change in between does not shift the target day.
    startedAt = localCalendar::addDays(services::nowMs(), -(daysBeforePhase(phaseIndex) + dayIndex));
    if (questionnaire && questionnaire->is_object())
        (*questionnaire)["startingWeekday"] = localCalendar::weekday(*startedAt);
    init();
    lastPhaseIndex = currentPhaseIndex;
}

void SequentialSchedule::checkPhaseCompleted()
{
    const SchedulePhase *phase = currentPhase();
    if (!phase || !std::all_of(phase->schedule.begin(), phase->schedule.end(), isDoneDay))
        return;
    pendingPhaseCompletionAckIndex = currentPhaseIndex;
    if (auto *environment = services::scheduleEnvironment())
        environment->setPendingCompletionSchedule(*this);
    const int64_t lastIndex = static_cast<int64_t>(workingPhases()->size()) - 1;
    services::logInfo("Phase completed — pending ack scheduled. scheduleId=" + id.value_or("null") + " title="
                      + title.value_or("null") + " ackIndex=" + std::to_string(currentPhaseIndex) + "/"
                      + std::to_string(lastIndex) + " phaseTitle=" + phase->title.value_or("null")
                      + " isLastPhase=" + (isLastPhase() ? "true" : "false"));
}

bool SequentialSchedule::isLastPhase() const
{
    const auto *list = workingPhases();
    return list && currentPhaseIndex + 1 == static_cast<int64_t>(list->size());
}

bool SequentialSchedule::programCycleFinished() const
{
    const auto *list = workingPhases();
    if (!list || std::all_of(list->begin(), list->end(), [](const SchedulePhase &phase) { return phase.id == "skeleton"; }))
        return true;
    const auto days = combinedSchedule();
    if (!std::all_of(days.begin(), days.end(), isDoneDay))
        return false;
    return isStarted == true && std::any_of(days.begin(), days.end(), [](const ScheduleEntry &day) { return day.isWorkoutDay(); });
}

} // namespace movara
