#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace movara::nutrition_questions {

/// What the goal weight comment depends on: the goal (0 lose, 2 gain), the current and the goal weight in
/// one unit, that unit's name and the body-mass index at the goal weight (none without a height).
struct GoalWeightFacts {
    int64_t goal = 0;
    int64_t weight = 0;
    int64_t goalWeight = 0;
    std::string unit;
    std::optional<double> goalBmi;
};

/// The comment on a goal weight, with its emoji prefix: a goal on the wrong side of the current weight, an
/// index outside the healthy range at the goal weight, or the change with its share of the body weight
/// (good below 16 %, challenging from there on). The share is computed in whole numbers (29 of 100 is
/// 29 %), and without a current weight there is no share to give.
std::string goalWeightFeedback(const GoalWeightFacts &facts);

/// The shortest decimal text that reads back as the same double: 16.975308641975307 stays whole.
std::string shortestDecimal(double value);

/// The note under the speed question for a goal (0 lose, 2 gain) and a speed (0 steady; fast otherwise).
std::string speedNote(int64_t goal, std::optional<int64_t> dietIntensity);

} // namespace movara::nutrition_questions
