#pragma once

#include "models/json.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace movara {

class SequentialSchedule;

/// One answer group of the program adjustments: what its tile shows and which page it opens (by `key`).
struct AdjustmentTile {
    std::string key;
    QString title;
    QString summary;

    bool operator==(const AdjustmentTile &) const = default;
};

/// A tile, or none where building it failed (an answer of an unexpected shape): its card leaves it out.
using AdjustmentTileSlot = std::optional<AdjustmentTile>;

/// The tile keys, which also name the pages the tiles open.
namespace adjustmentTile {
inline constexpr const char *programSchedule = "programSchedule";
inline constexpr const char *workoutDuration = "workoutDuration";
inline constexpr const char *goals = "goals";
inline constexpr const char *muscleGroup = "muscleGroup";
inline constexpr const char *mainLifts = "mainLifts";
inline constexpr const char *skills = "skills";
inline constexpr const char *handstandSchedule = "handstandSchedule";
inline constexpr const char *mobility = "mobility";
inline constexpr const char *mobilitySkills = "mobilitySkills";
inline constexpr const char *mobilityAreaPrioritization = "mobilityAreaPrioritization";
inline constexpr const char *injuries = "injuries";
inline constexpr const char *mobilityGoals = "mobilityGoals";
inline constexpr const char *mobilitySports = "mobilitySports";
inline constexpr const char *mobilityConditions = "mobilityConditions";
inline constexpr const char *equipment = "equipment";
inline constexpr const char *warmupSettings = "warmupSettings";
inline constexpr const char *phaseSelection = "phaseSelection";
inline constexpr const char *trainingPhilosophy = "trainingPhilosophy";
inline constexpr const char *missedWorkoutBehavior = "missedWorkoutBehavior";
} // namespace adjustmentTile

/// Program Schedule and Workout Durations.
std::vector<AdjustmentTileSlot> scheduleTiles();
/// The goal tiles the chosen goals call for; the mobility edition has a section of its own.
std::vector<AdjustmentTileSlot> goalTiles(const Json &answers, bool mobilityEdition);
/// Equipment, the warm-ups (only when the program has warm-up configurations, even none), the phases, the
/// training philosophy and the missed-workout behaviour (only with a schedule).
std::vector<AdjustmentTileSlot> settingsTiles(const Json &answers, bool hasWarmupConfigs, const SequentialSchedule *schedule);

/// The chosen goals' titles, or "Define Goals & Priorities" when none are chosen.
QString goalTitlesSummary(const Json &answers);
/// The injury keys as their labels, a key without one shown as it is; the invitation to select when none.
QString injurySummary(const Json &answers);
/// "Only basic exercises (fundamentals): " and the basics choice, "Off" for anything but the two choices.
QString philosophySummary(const Json &answers);
/// The label of a stored missed-workout behaviour; an unknown value or none reads as automatic rescheduling.
QString missedWorkoutBehaviorLabel(std::optional<int64_t> behavior);

} // namespace movara
