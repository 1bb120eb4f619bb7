#pragma once

#include "models/json.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "models/pose-estimation/pose.model.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The pose feature primitives that turn one pose into one number per feature recipe of a repetition model.
// All of them are pure; a recipe argument that is missing or not a text is an error (std::invalid_argument).
namespace movara {

/// (pose, side, recipe arguments, minimum likelihood) -> value, none when a landmark is missing or too faint.
using FeaturePrimitive = std::optional<double> (*)(const Pose &, std::string_view side, const Json &args,
                                                   double minVisibility);

/// "angle_at", "distance_ratio" and "signed_projection".
const std::map<std::string, FeaturePrimitive, std::less<>> &featurePrimitives();

/// The landmark of a joint name ("shoulder" ... "ankle") on a side: "left" is the left side, any other text
/// the right; none for a name outside the six.
std::optional<PoseLandmarkType> landmarkForJoint(std::string_view jointName, std::string_view side);

/// The joint's landmark when present and at least that likely (a NaN likelihood or threshold passes).
const PoseLandmark *lookupLandmark(const Pose &pose, std::string_view jointName, std::string_view side,
                                   double minVisibility);

/// Every text value under a joint argument key, over all recipes.
std::set<std::string> landmarkNamesInRecipe(const std::vector<FeatureRecipe> &recipes);

/// The side's landmarks of the joints the model spec's recipes use, shoulder to ankle; empty without a model spec or side.
std::vector<PoseLandmarkType> chainForSpec(const MlRepModelSpec *spec, const std::optional<std::string> &side);

} // namespace movara
