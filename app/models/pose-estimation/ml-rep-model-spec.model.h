#pragma once

#include "models/json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Where a repetition model's file comes from: shipped with the App, or downloaded.
enum class ModelSource { bundle, network };

/// "bundle" or "network".
std::string modelSourceWire(ModelSource source);
/// "ModelSource." and the name.
std::string modelSourceText(ModelSource source);

/// One input feature of a repetition model: a pose feature primitive and its landmark arguments.
struct FeatureRecipe {
    std::string id;
    /// Text-keyed arguments as the catalogue gave them; joint arguments hold joint names.
    Json args = Json::object();

    static FeatureRecipe fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const FeatureRecipe &) const = default;
};

/// A [lower, upper] pair of a gate; either bound may be missing, and the list may be shorter than two.
using AngleGateBounds = std::vector<std::optional<double>>;

/// One repetition model of the catalogue with its input features, normalisation and counter tuning.
struct MlRepModelSpec {
    std::string exerciseKey;
    std::string label;
    std::string abilityKey;
    std::string version;
    ModelSource modelSource = ModelSource::bundle;
    std::optional<std::string> modelUrl;
    /// Lower-cased on read.
    std::optional<std::string> modelSha256;
    std::optional<std::string> modelAssetPath;
    std::vector<double> mean;
    std::vector<double> std;
    int64_t windowFrames = 0;
    int64_t pastFrames = 0;
    int64_t futureFrames = 0;
    double targetFps = 0;
    std::vector<double> velocityScalesSec;
    std::string edgeKind;
    double smConfidenceThreshold = 0;
    int64_t smConsecutiveFrames = 0;
    double smTrackingLostVis = 0;
    int64_t smTrackingLostFrames = 0;
    int64_t smRepCommitFrames = 0;
    double minVisibility = 0;
    /// Per joint name, in the catalogue's order.
    std::vector<std::pair<std::string, AngleGateBounds>> flexedAngleGates;
    std::vector<FeatureRecipe> features;
    std::optional<std::string> minAppVersion;
    bool isEnabled = true;
    bool isPreview = false;

    /// exerciseKey + "-bundle", or exerciseKey + "-" + version for a downloaded model.
    std::string cacheKey() const;

    /// Fails with JsonTypeError when a required key is missing or a value has the wrong type.
    static MlRepModelSpec fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const MlRepModelSpec &) const = default;
};

} // namespace movara
