#pragma once

#include "models/json.h"
#include "models/label-item.model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The prescription of an exercise or of one of its sets: sets, rep range or goal with its unit, intensity
/// with its scale, rest, EMOM settings, progress thresholds, labels and per-set overrides.
class ExerciseBehavior {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> organizationId;
    std::optional<std::string> createdBy;
    std::optional<int64_t> createdAt;
    std::optional<int64_t> minRepRange;
    std::optional<int64_t> maxRepRange;
    std::optional<std::string> repRange;
    std::optional<std::string> repRangeMetric = "Reps";
    std::optional<int64_t> minIntensity;
    std::optional<int64_t> maxIntensity;
    std::optional<int64_t> numberOfSetsForProgress;
    std::optional<int64_t> numberOfSetsForRegress;
    std::optional<std::string> intensity;
    std::optional<std::string> intensityMetric = "RIR";
    std::optional<std::string> coachInstruction;
    std::optional<bool> useSecondsGoal;
    std::optional<bool> useRepGoal;
    std::optional<std::vector<LabelItem>> labels;
    std::optional<int64_t> goalIncrementPrevious;
    std::optional<int64_t> goal;
    /// Seconds; a negative rest means rest as needed.
    std::optional<int64_t> rest;
    std::optional<int64_t> exerciseingDuration;
    std::optional<int64_t> setCount;
    std::optional<bool> isWarmup;
    std::optional<bool> enableProgressiveOverload;
    std::optional<bool> isEmom;
    std::optional<int64_t> emomDuration;
    /// Per-set overrides by position; see overridesSet().
    std::optional<std::vector<ExerciseBehavior>> setSpecifics;

    /// Every field is set from the JSON, so an absent metric reads as none, not as the built-in default.
    /// The keys, in written order.
    static const json::FieldTable<ExerciseBehavior> kFields;
    static ExerciseBehavior fromJson(const Json &j);
    Json toJson() const;
    /// The compact form that the AI assistant receives: 14 keys, each present even when null.
    Json toJsonForAI() const;

    using Bounds = std::array<int64_t, 2>;
    /// [min, max] from the two bounds when both are set, else from the "a-b" text. Malformed text from a
    /// coach gives none and a warning rather than an error, so stored data cannot break a screen.
    std::optional<Bounds> getMinMaxRepRange() const;
    std::optional<Bounds> getMinMaxIntensity() const;
    std::optional<double> getAverageIntensity() const;

    /// Whether this entry of "setSpecifics" stands for its set in place of the parent behaviour.
    bool overridesSet() const;
    bool hasSetSpecifics() const;
    bool hasSetSpecificRepRange() const;
    bool hasSetSpecificRest() const;
    bool hasSetSpecificGoals() const;
    bool hasSetSpecificIntensity() const;

    bool operator==(const ExerciseBehavior &) const = default;
};

} // namespace movara
