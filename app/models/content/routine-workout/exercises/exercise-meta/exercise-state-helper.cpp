#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/services/model-services.h"

namespace movara {

std::string toString(ExerciseState state)
{
    static const char *const kNames[] = {"Rest",   "GetReady", "Positive",   "Negative",     "HoldDown",
                                         "Hold",   "Static",   "Exercising", "ChallengeRest"};
    return std::string("ExerciseState.") + kNames[static_cast<int>(state)];
}

std::string ExerciseStateHelper::getStateName(ExerciseState state, bool started)
{
    static const std::string kStart = "Start"; // the same in every language
    switch (state) {
    case ExerciseState::HoldDown:
        return started ? services::text("workout.exerciseState.holdDown") : kStart;
    case ExerciseState::Negative:
        return services::text("workout.exerciseState.negative");
    case ExerciseState::Hold:
        return services::text("workout.exerciseState.hold");
    case ExerciseState::Positive:
        return started ? services::text("workout.exerciseState.positive") : kStart;
    case ExerciseState::Rest:
        return services::text("workout.exerciseState.rest");
    case ExerciseState::GetReady:
        return services::text("workout.exerciseState.getReady");
    case ExerciseState::Exercising:
        return started ? services::text("workout.exerciseState.exercising") : kStart;
    case ExerciseState::Static:
        return started ? services::text("workout.exerciseState.static") : kStart;
    case ExerciseState::ChallengeRest:
        return "";
    }
    return "";
}

std::vector<ExerciseState> ExerciseStateHelper::getExerciseStateOrder(const ExercisePreset &preset)
{
    const ExerciseTimings timings = preset.exerciseTimings.value_or(ExerciseTimings());
    struct Phase {
        ExerciseState state;
        int64_t seconds;
    };
    const Phase holdDown{ExerciseState::HoldDown, timings.holdDown.value_or(0)};
    const Phase positive{ExerciseState::Positive, timings.positives.value_or(0)};
    const Phase hold{ExerciseState::Hold, timings.hold.value_or(0)};
    const Phase negative{ExerciseState::Negative, timings.negatives.value_or(0)};
    const bool pushing = preset.isPushing == true;
    std::vector<ExerciseState> order;
    for (const Phase &phase : pushing ? std::vector<Phase>{hold, negative, holdDown, positive}
                                      : std::vector<Phase>{holdDown, positive, hold, negative})
        if (phase.seconds != 0)
            order.push_back(phase.state);
    return order;
}

} // namespace movara
