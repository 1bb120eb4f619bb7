#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara {

/// The tempo of one repetition and the rests of an exercise, in whole seconds.
class ExerciseTimings {
public:
    std::optional<int64_t> holdDown;
    std::optional<int64_t> positives;
    std::optional<int64_t> hold;
    std::optional<int64_t> negatives;
    std::optional<int64_t> rest;
    std::optional<int64_t> lastRest;
    std::optional<int64_t> bilateralRest;

    /// Never fails on a key: whatever jsonToInt cannot use reads as none.
    /// The keys, in written order.
    static const json::FieldTable<ExerciseTimings> kFields;
    static ExerciseTimings fromJson(const Json &j);
    Json toJson() const;

    /// An integer as it is, a real truncated toward zero, a whole-number text parsed; anything else none.
    static std::optional<int64_t> jsonToInt(const Json *value);

    bool operator==(const ExerciseTimings &) const = default;
};

} // namespace movara
