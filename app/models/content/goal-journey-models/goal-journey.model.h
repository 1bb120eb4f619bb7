#pragma once

#include "models/content/goal-journey-models/goal-journey-item.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

class Workout;

/// A path of exercises towards a skill goal, advanced by the workouts that train its steps.
class GoalJourney {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> presetIds;
    /// The steps, keyed by the exercise id they stand for.
    std::optional<json::OrderedMap<GoalJourneyItem>> exercises;
    std::optional<bool> isGoal;
    /// The steps trained in the last recorded workout.
    std::optional<std::vector<std::string>> currentExerciseIds;

    /// The keys, in written order.
    static const json::FieldTable<GoalJourney> kFields;

    static GoalJourney fromJson(const Json &j);
    Json toJson() const;

    /// Takes a finished workout: the steps it trained become current, and each step's (or its logged
    /// progression's) progress rises to the best share of its repetitions reached over its window of
    /// consecutive sets of the same progression and band. A workout that trains no step changes nothing.
    void updateJourney(Workout &workout);

    /// The steps trained last, or the first step when none is recorded; none without steps.
    std::optional<std::vector<GoalJourneyItem>> currentExercises() const;
    /// The same steps, each as the progression being trained: the last one with progress, else the first.
    std::optional<std::vector<GoalJourneyItem>> currentItems() const;
};

} // namespace movara
