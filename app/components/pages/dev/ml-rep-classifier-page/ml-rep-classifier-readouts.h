#pragma once

#include "models/pose-estimation/ml-rep-model-spec.model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace movara {

/// A feature's short name in the readouts: the vertex joint of an angle, "num/den" of a ratio or a
/// projection with both ends given, else the feature's id.
std::string shortRecipeLabel(const FeatureRecipe &recipe);

/// The window fill: "ticks/window" while the window is not full yet, then the number alone.
std::string ticksText(int64_t ticks, int64_t windowFrames);

/// A measured rate that stretches the model's time: above 0 (measured) and below 25 frames a second.
bool isSlowFrameRate(double fps);

/// A feature's value as the readouts show it: two decimals for the ratio features, whole degrees else.
std::string featureValueText(const FeatureRecipe &recipe, double value);

/// One entry of the exercise switcher.
struct ExerciseMenuEntry {
    /// The rep model's label, with " ⟂" for a downloaded model.
    std::string text;
    /// The rep model in use has the same cache key.
    bool checked = false;
};

std::vector<ExerciseMenuEntry> exerciseMenu(const std::vector<MlRepModelSpec> &entries, const MlRepModelSpec *inUse);

} // namespace movara
