#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"
#include "models/json.h"
#include "utils/static-instance.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace movara {

class ExerciseEvolutionNew;

/// The program's evolution progress as it stood just before each of the last 12 schedule workouts of this
/// process, so that a workout's log can show what the workout advanced and which evolutions it fulfilled.
/// Held in memory only.
class EvolutionProgressDeltaState {
public:
    using Instance = StaticInstance<EvolutionProgressDeltaState>;
    using ProgressMap = json::RecordMap<ExerciseEvolutionProgress>;
    static constexpr size_t kMaxSnapshots = 12;

    static EvolutionProgressDeltaState &instance() { return Instance::get(); }

    /// Keeps a deep copy of the progress and of the fulfilled condition ids under the workout; the oldest
    /// snapshot goes once more than 12 are kept.
    void storeSnapshot(const std::string &workoutId, const std::optional<ProgressMap> &progress,
                       const std::optional<std::vector<std::string>> &fulfilled);
    bool hasSnapshot(const std::string &workoutId) const;
    /// The exercise's progress before the workout, of one progression when given; 0 when unknown.
    double progressAt(const std::string &workoutId, const std::optional<std::string> &exerciseKey,
                      const std::optional<std::string> &progressionId) const;
    /// Whether every condition of the evolution (at least one) was already met before the workout.
    bool wasFulfilledBefore(const std::string &workoutId, const ExerciseEvolutionNew &evolution) const;
    /// The workouts kept, oldest first.
    const std::deque<std::string> &snapshotOrder() const { return m_snapshotOrder; }

private:
    std::map<std::string, std::map<std::string, ExerciseEvolutionProgress>> m_progressSnapshots;
    std::map<std::string, std::set<std::string>> m_fulfilledSnapshots;
    std::deque<std::string> m_snapshotOrder;
};

} // namespace movara
