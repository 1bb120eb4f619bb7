#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include <optional>
#include <string>

namespace movara {

class ExercisePrescription;

/// The value pills of an ability's prescription and what its rest steps do.
namespace abilityPrescription {

/// The behaviour every value for dynamic exercises is read from and written to: its own, else the general
/// one. None when the prescription has neither.
ExerciseBehavior *dynamicBehavior(ExercisePrescription &prescription);
const ExerciseBehavior *dynamicBehavior(const ExercisePrescription &prescription);

/// Lowers the rest by ten seconds when that keeps it at zero or above; whether it changed.
bool stepRestDown(ExercisePrescription &prescription);
/// Raises a present rest by ten seconds; whether it changed.
bool stepRestUp(ExercisePrescription &prescription);

/// The unit words the pills fall back to.
struct PillWords {
    std::string reps;
    std::string sec;
};

std::string restValue(const ExercisePrescription &prescription);
bool showsRepRange(const ExercisePrescription &prescription);
std::string repRangeValue(const ExercisePrescription &prescription, const PillWords &words);
bool showsGoal(const ExercisePrescription &prescription);
/// A rep goal only when reps are asked for and seconds are not; an unset seconds flag asks for none.
bool isRepGoal(const ExercisePrescription &prescription);
std::string goalValue(const ExercisePrescription &prescription, const PillWords &words);
std::string intensityValue(const ExercisePrescription &prescription);

/// The behaviours and the hand-set mark as a value dialog found them, so that its Cancel can put them back.
struct BehaviorSnapshot {
    std::optional<ExerciseBehavior> behavior;
    std::optional<ExerciseBehavior> dynamicBehavior;
    std::optional<ExerciseBehavior> staticBehavior;
    std::optional<bool> isManualBehavior;
};
BehaviorSnapshot snapshot(const ExercisePrescription &prescription, std::optional<bool> isManualBehavior);
/// Puts the behaviours back and answers the hand-set mark to restore.
std::optional<bool> restore(ExercisePrescription &prescription, const BehaviorSnapshot &snapshot);

} // namespace abilityPrescription
} // namespace movara
