#pragma once

#include "models/pose-estimation/ml-rep-model-spec.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Turns the classifier's per-frame probabilities into repetitions: a run of confident frames confirms a
/// phase ("neutral" or "flexed"), and the model spec's edge kind says which change of phase counts.
class RepCounter {
public:
    explicit RepCounter(MlRepModelSpec spec) : spec(std::move(spec)) {}

    /// One frame; answers the count after it.
    int64_t update(const std::vector<double> &probabilities, double visibility);
    void reset();

    MlRepModelSpec spec;
    int64_t count = 0;
    std::string phase = "neutral";
    bool trackingLost = false;
    std::optional<std::string> candidate;
    int64_t candidateFrames = 0;
    int64_t lowVisFrames = 0;
    bool commitPending = false;
    int64_t commitFrames = 0;
    bool armed = false;
};

} // namespace movara
