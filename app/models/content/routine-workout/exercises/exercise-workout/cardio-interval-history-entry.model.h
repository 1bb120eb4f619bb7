#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-type.h"
#include "models/json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace movara {

/// An interval plan that the user has run, saved so that recent plans can be offered again. It is stored
/// under the content hash of its machine kind and intervals, so saving the same plan again replaces it.
class CardioIntervalHistoryEntry {
public:
    CardioType cardioType = CardioType::indoorBike;
    std::vector<CardioInterval> intervals;
    /// Epoch milliseconds.
    int64_t createdAt = 0;

    /// Every key is required; an unknown machine kind reads as an indoor bike.
    static CardioIntervalHistoryEntry fromJson(const Json &j);
    Json toJson() const;

    /// The compact JSON text that the content hash covers: the machine kind and, per interval, its end type,
    /// end value, target type and target value (the names take no part). Reals keep their decimal point.
    static std::string contentTextOf(CardioType cardioType, const std::vector<CardioInterval> &intervals);
    /// The lower-case hexadecimal SHA-1 digest of contentTextOf: the document id of a saved plan.
    static std::string contentHashOf(CardioType cardioType, const std::vector<CardioInterval> &intervals);
};

} // namespace movara
