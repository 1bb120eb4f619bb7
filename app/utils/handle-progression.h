#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class Progression;

/// Whether logged sets earn the next harder progression (+1), call for an easier one (-1), or neither (0).
/// A set counts for progress with at least progressReps repetitions, on the given progression or a harder
/// one, with the band of the last logged set, in a run of setsToProgress consecutive sets; the last
/// setsToRegress sets all below regressReps, on exactly the given progression, call for regress. The sides of
/// a one-sided exercise are judged apart and the smaller result wins. Absent thresholds skip their check.
int64_t calculateProgressionRecommendation(const BaseExerciseWorkout &exercise, const std::vector<ExerciseSet> &sets,
                                           const Progression *progression, std::optional<int64_t> progressReps,
                                           std::optional<int64_t> regressReps, std::optional<int64_t> setsToProgress,
                                           std::optional<int64_t> setsToRegress);

} // namespace movara
