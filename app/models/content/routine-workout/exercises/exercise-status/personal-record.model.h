#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-value.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// What a personal record's value measures.
enum class PrMetric { weightKg, reps, seconds, volumeKg, oneRmKg, progressionId };

inline constexpr WireName<PrMetric> kPrMetricWire[] = {
    {PrMetric::weightKg, "weightKg"}, {PrMetric::reps, "reps"},       {PrMetric::seconds, "seconds"},
    {PrMetric::volumeKg, "volumeKg"}, {PrMetric::oneRmKg, "oneRmKg"}, {PrMetric::progressionId, "progressionId"},
};

/// "PrMetric." followed by the value's name, as a metric is printed.
std::string toString(PrMetric metric);

/// One best result of a user on a preset, with the set that achieved it.
class PersonalRecord {
public:
    /// Without an id, the record gets a new random one.
    PersonalRecord(double value, PrMetric metric, int64_t achievedAt, std::optional<std::string> id = std::nullopt);

    std::string id;
    /// In the unit of the metric: kilograms, repetitions or seconds; 0 for a progression reached.
    double value;
    PrMetric metric;
    /// Epoch milliseconds: the set's timestamp, else when the record was computed.
    int64_t achievedAt;
    std::optional<std::string> workoutId;
    std::optional<std::string> entryId;
    std::optional<std::string> setId;
    std::optional<double> reps;
    /// In kilograms, whatever unit the set was logged in.
    std::optional<double> weight;
    /// The unit the set was logged in: "kg" or "lbs".
    std::optional<std::string> weightUnit;
    std::optional<std::string> progressionId;
    std::optional<ResistanceBandValue> resistanceBand;
    /// "left", "right" or "bilateral".
    std::optional<std::string> side;
    std::optional<std::string> repRangeBucket;

    /// "value", "metric" and "achievedAt" are required; a record stored without "id" gets a new one.
    static PersonalRecord fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const PersonalRecord &) const = default;
};

} // namespace movara
