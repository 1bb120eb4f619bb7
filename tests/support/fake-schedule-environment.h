#pragma once

// A schedule environment for record tests: it answers at once, records what the schedule logic asked of it,
// and holds delayed steps until the test runs them.

#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/services/model-services.h"
#include "models/services/schedule-environment.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace movara::test {

class FakeScheduleEnvironment : public IScheduleEnvironment {
public:
    struct Reminder {
        int64_t atMs;
        std::optional<std::string> routineName;
    };

    bool reminderEnabled = true;
    std::optional<std::string> reminderTime = "7:05";
    std::map<std::string, std::string> routineNames;
    std::optional<Json> userQuestionnaire;
    std::optional<ExerciseStatusGroup> statusGroup;
    bool failStatusGroupRead = false;

    int reminderClears = 0;
    std::vector<Reminder> reminders;
    std::vector<Json> saved;
    std::vector<Json> localUpdates;
    std::vector<Json> generated;
    std::vector<std::string> pendingCompletion;
    std::vector<int64_t> genders;
    std::vector<std::pair<std::string, Json>> events;
    std::vector<std::string> calls;
    std::vector<std::pair<int64_t, std::function<void()>>> delayed;
    std::vector<Done> generationReplies;

    FakeScheduleEnvironment() { modelServices().schedules = this; }
    ~FakeScheduleEnvironment() override { modelServices().schedules = nullptr; }

    /// Runs the delayed steps, including those they delay in turn.
    void runDelayed()
    {
        while (!delayed.empty()) {
            auto step = std::move(delayed.front().second);
            delayed.erase(delayed.begin());
            step();
        }
    }

    std::vector<std::string> eventNames() const
    {
        std::vector<std::string> names;
        for (const auto &event : events)
            names.push_back(event.first);
        return names;
    }

    void runLater(int64_t delayMs, std::function<void()> step) override { delayed.emplace_back(delayMs, std::move(step)); }
    bool workoutReminderEnabled() const override { return reminderEnabled; }
    std::optional<std::string> workoutReminderTime() const override { return reminderTime; }
    void clearWorkoutReminder(Done done) override
    {
        ++reminderClears;
        done(nullptr);
    }
    void setWorkoutReminder(int64_t atMs, const std::optional<std::string> &routineName, Done done) override
    {
        reminders.push_back({atMs, routineName});
        done(nullptr);
    }
    void routineName(const std::string &routineId, std::function<void(std::optional<std::string>)> reply) override
    {
        const auto it = routineNames.find(routineId);
        reply(it == routineNames.end() ? std::nullopt : std::optional(it->second));
    }
    void saveSchedule(const SequentialSchedule &schedule, Done done) override
    {
        saved.push_back(schedule.toJson());
        if (done)
            done(nullptr);
    }
    void updateScheduleLocally(const SequentialSchedule &schedule) override
    {
        Json update = schedule.toJson();
        update["isUpdating"] = schedule.isUpdating;
        localUpdates.push_back(std::move(update));
    }
    void adjustSchedule(const SequentialSchedule &schedule, const std::optional<Json> &, Done done) override
    {
        generated.push_back(schedule.toJson());
        generationReplies.push_back(std::move(done));
    }
    /// Answers the oldest generation still running.
    void finishGeneration(std::exception_ptr error)
    {
        auto reply = std::move(generationReplies.front());
        generationReplies.erase(generationReplies.begin());
        reply(error);
    }
    void setPendingCompletionSchedule(const SequentialSchedule &schedule) override
    {
        pendingCompletion.push_back(schedule.id.value_or(""));
    }
    std::optional<Json> takeUserQuestionnaire() override { return std::exchange(userQuestionnaire, std::nullopt); }
    void setGender(int64_t gender) override { genders.push_back(gender); }
    void fetchExerciseStatusGroup(const std::string &,
                                  std::function<void(std::optional<ExerciseStatusGroup>, std::exception_ptr)> reply) override
    {
        if (failStatusGroupRead)
            reply(std::nullopt, std::make_exception_ptr(std::runtime_error("offline")));
        else
            reply(statusGroup, nullptr);
    }
    void logEvent(const std::string &name, const Json &properties) override { events.emplace_back(name, properties); }
    void updateProgressPercentage(BaseExerciseWorkout &, SequentialSchedule &) override { calls.push_back("progress"); }
    void checkExerciseLiteralsForWorkout(Workout &, SequentialSchedule &, Done done) override
    {
        calls.push_back("literals");
        done(nullptr);
    }
    void checkEvolutionConditionsForWorkout(SequentialSchedule &, Workout &, Done done) override
    {
        calls.push_back("conditions");
        done(nullptr);
    }
};

} // namespace movara::test
