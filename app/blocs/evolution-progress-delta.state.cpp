#include "blocs/evolution-progress-delta.state.h"

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-when-new.model.h"

#include <algorithm>

namespace movara {

void EvolutionProgressDeltaState::storeSnapshot(const std::string &workoutId, const std::optional<ProgressMap> &progress,
                                                const std::optional<std::vector<std::string>> &fulfilled)
{
    // Copies through the JSON form: the schedule goes on changing its own records.
    std::map<std::string, ExerciseEvolutionProgress> copy;
    if (progress) {
        for (const auto &[key, value] : *progress)
            copy[key] = ExerciseEvolutionProgress::fromJson(value.toJson());
    }
    m_progressSnapshots[workoutId] = std::move(copy);
    m_fulfilledSnapshots[workoutId] =
        fulfilled ? std::set<std::string>(fulfilled->begin(), fulfilled->end()) : std::set<std::string>{};
    std::erase(m_snapshotOrder, workoutId);
    m_snapshotOrder.push_back(workoutId);
    while (m_snapshotOrder.size() > kMaxSnapshots) {
        m_progressSnapshots.erase(m_snapshotOrder.front());
        m_fulfilledSnapshots.erase(m_snapshotOrder.front());
        m_snapshotOrder.pop_front();
    }
}

bool EvolutionProgressDeltaState::hasSnapshot(const std::string &workoutId) const
{
    return m_progressSnapshots.contains(workoutId);
}

double EvolutionProgressDeltaState::progressAt(const std::string &workoutId, const std::optional<std::string> &exerciseKey,
                                               const std::optional<std::string> &progressionId) const
{
    if (!exerciseKey)
        return 0;
    const auto snapshot = m_progressSnapshots.find(workoutId);
    if (snapshot == m_progressSnapshots.end())
        return 0;
    const auto progress = snapshot->second.find(*exerciseKey);
    if (progress == snapshot->second.end())
        return 0;
    if (!progressionId)
        return progress->second.progressPercentage.value_or(0);
    if (!progress->second.progressionStatuses)
        return 0;
    for (const auto &[id, status] : *progress->second.progressionStatuses) {
        if (id == *progressionId)
            return status.progressPercentage.value_or(0);
    }
    return 0;
}

bool EvolutionProgressDeltaState::wasFulfilledBefore(const std::string &workoutId, const ExerciseEvolutionNew &evolution) const
{
    const auto fulfilled = m_fulfilledSnapshots.find(workoutId);
    if (fulfilled == m_fulfilledSnapshots.end() || !evolution.when || evolution.when->empty())
        return false;
    return std::all_of(evolution.when->begin(), evolution.when->end(), [&](const ExerciseEvolutionWhenNew &condition) {
        return condition.id && fulfilled->second.contains(*condition.id);
    });
}

} // namespace movara
