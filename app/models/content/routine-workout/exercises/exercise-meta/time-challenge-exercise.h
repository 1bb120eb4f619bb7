#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara {

/// A time challenge in either form: as many repetitions as possible until the timer runs out.
class TimeChallengeExercise {
public:
    virtual ~TimeChallengeExercise() = default;
    /// Required once the record exists; reading it unset fails with FieldNotSetError.
    std::optional<int64_t> challengeTime;
    int64_t getChallengeTime() const { return json::requireSet(challengeTime, "challengeTime"); }
};

} // namespace movara
