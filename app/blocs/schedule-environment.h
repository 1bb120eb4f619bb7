#pragma once

#include "models/services/schedule-environment.h"

#include <QFuture>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppSettings;
class AuthState;
class LocalNotifications;

/// The schedule logic's way into the app: the reminder through the local notifications, the preferences,
/// the signed-in user's record, analytics, the stored status groups and the progress calculation. The
/// schedule caches, the routine names and the evolution checks are joined by their holders when those are
/// built; until then a schedule is stored directly and nothing else is started.
class AppScheduleEnvironment final : public IScheduleEnvironment {
public:
    struct Services {
        AuthState *auth = nullptr;
        LocalNotifications *notifications = nullptr;
        const AppSettings *settings = nullptr;
    };

    /// What the schedule status cache offers; each may be left empty.
    struct ScheduleCache {
        std::function<QFuture<void>(const SequentialSchedule &)> updateScheduleStatus;
        std::function<void(const SequentialSchedule &)> updateScheduleStatusLocally;
        std::function<QFuture<void>(const SequentialSchedule &, const std::optional<Json> &questionnaire)> adjustSchedule;
        std::function<void(const SequentialSchedule &)> setPendingCompletionSchedule;
    };

    explicit AppScheduleEnvironment(Services services);

    void joinScheduleCache(ScheduleCache cache) { m_cache = std::move(cache); }
    void joinRoutineNames(std::function<QFuture<std::optional<std::string>>(const std::string &)> lookup)
    {
        m_routineName = std::move(lookup);
    }
    void joinEvolutionChecks(std::function<QFuture<void>(Workout &, SequentialSchedule &)> literals,
                             std::function<QFuture<void>(SequentialSchedule &, Workout &)> conditions)
    {
        m_literals = std::move(literals);
        m_conditions = std::move(conditions);
    }

    void runLater(int64_t delayMs, std::function<void()> step) override;
    bool workoutReminderEnabled() const override;
    std::optional<std::string> workoutReminderTime() const override;
    void clearWorkoutReminder(Done done) override;
    void setWorkoutReminder(int64_t atMs, const std::optional<std::string> &routineName, Done done) override;
    void routineName(const std::string &routineId, std::function<void(std::optional<std::string>)> reply) override;
    void saveSchedule(const SequentialSchedule &schedule, Done done) override;
    void updateScheduleLocally(const SequentialSchedule &schedule) override;
    void adjustSchedule(const SequentialSchedule &schedule, const std::optional<Json> &questionnaire, Done done) override;
    void setPendingCompletionSchedule(const SequentialSchedule &schedule) override;
    std::optional<Json> takeUserQuestionnaire() override;
    void setGender(int64_t gender) override;
    void fetchExerciseStatusGroup(const std::string &uid,
                                  std::function<void(std::optional<ExerciseStatusGroup>, std::exception_ptr)> reply) override;
    void logEvent(const std::string &name, const Json &properties) override;
    void updateProgressPercentage(BaseExerciseWorkout &exercise, SequentialSchedule &schedule) override;
    void checkExerciseLiteralsForWorkout(Workout &workout, SequentialSchedule &schedule, Done done) override;
    void checkEvolutionConditionsForWorkout(SequentialSchedule &schedule, Workout &workout, Done done) override;

private:
    Services m_services;
    ScheduleCache m_cache;
    std::function<QFuture<std::optional<std::string>>(const std::string &)> m_routineName;
    std::function<QFuture<void>(Workout &, SequentialSchedule &)> m_literals;
    std::function<QFuture<void>(SequentialSchedule &, Workout &)> m_conditions;
};

} // namespace movara
