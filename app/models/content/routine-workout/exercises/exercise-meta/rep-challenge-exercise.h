#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara {

/// A repetition challenge in either form: a number of repetitions over the whole exercise.
class RepChallengeExercise {
public:
    virtual ~RepChallengeExercise() = default;
    std::optional<int64_t> challengeGoal;
    int64_t getChallengeGoal() const { return json::requireSet(challengeGoal, "challengeGoal"); }
};

} // namespace movara
