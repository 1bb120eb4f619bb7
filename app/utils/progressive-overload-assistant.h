#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;

/// The recommendation engine of one exercise of a running strength workout: recommended repetitions and
/// weights for every set from last time's sets (or, for a first lift, from body weight), adjusted after each
/// logged set, entered into open sets when the user wants that, and explained in one sentence per set. For an
/// unweighted exercise with progressions it also judges whether to move to another progression.
class ProgressiveOverloadAssistant {
public:
    /// Runs the initial calculation at once; an intensity metric other than reps in reserve on a first lift
    /// fails it with std::runtime_error.
    ProgressiveOverloadAssistant(BaseExerciseWorkout &exercise, std::optional<ExerciseStatus> exerciseStatus,
                                 bool isFemale, std::string experienceLevel, double bodyweight);

    /// +1 towards a harder progression, -1 towards an easier one, 0 to stay; none until decided.
    std::optional<int64_t> progressionRecommendation;
    /// The exercise pages may change these before a new initial calculation.
    bool isFemale;
    std::string experienceLevel;
    double bodyweight;

    /// Recomputes every set's recommendation from last time, then enters it into the open sets.
    void initialCalculate();
    void initialCalculateWeights();
    void calculateFirstLift();
    void initialCalculateProgressions();

    /// After a set changed: adjusts the sets after the last logged one from what was just done.
    void recalculate();
    void recalculateProgressions();
    void recalculateWeights();

    /// Enters the recommendations into the sets not yet completed, while both recommendation settings are on.
    /// A weight the user typed survives unless the fill is initial.
    void autoFillRecommendations(bool isInitial = false);
    /// Takes entered recommendations back out of the open sets.
    void clearAutoFilledValues();

    /// The sentence shown under a set of the exercise; none when there is nothing to say.
    std::optional<std::string> getRecommendation(const ExerciseSet &set);

    /// 5 (pounds) or 2.5 (kilograms), by the unit the user works in.
    double minWeightIncrement() const;
    double roundToMinWeightIncrement(double weight) const;
    bool isDistanceExercise() const;
    /// total spread over parts whole numbers that differ by at most one, larger first: 25 over 3 is 9, 8, 8.
    /// Fails with std::invalid_argument when parts is not above 0.
    static std::vector<int64_t> distributeEvenly(int64_t total, int64_t parts);

private:
    void initialCalculateWeightsPerSet(const std::vector<const ExerciseSet *> &previous);
    void initialCalculateWeightsUniform(const std::vector<const ExerciseSet *> &previous);
    void recalculateWeightsUniform();
    void recalculateWeightsPerSet();
    void ensureProgressInReps();
    void debugPrintSets() const;

    std::optional<std::string> weightRecommendation(const ExerciseSet &set, std::optional<int64_t> position);
    std::optional<std::string> progressionRecommendationText(const ExerciseSet &set, std::optional<int64_t> position);
    std::optional<std::string> fallbackRecommendation(std::optional<int64_t> position);
    const ExerciseSet *comparablePreviousSet(const ExerciseSet &set, std::optional<int64_t> position) const;
    std::string displayMetric() const;
    bool isWeighted() const;
    bool usesSetSpecificRepRanges() const;

    BaseExerciseWorkout *m_exercise;
    std::optional<ExerciseStatus> m_exerciseStatus;
};

} // namespace movara
