#include "models/pose-estimation/ml-rep-model-spec.model.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace movara {

namespace {

const Json &specValue(const Json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        throw JsonTypeError(key, "is required");
    return *found;
}

std::string specText(const Json &json, const char *key)
{
    const Json &value = specValue(json, key);
    if (!value.is_string())
        throw JsonTypeError(key, "must be a text");
    return value.get<std::string>();
}

std::optional<std::string> specOptionalText(const Json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw JsonTypeError(key, "must be a text");
    return found->get<std::string>();
}

double specNumber(const Json &json, const char *key)
{
    const Json &value = specValue(json, key);
    if (!value.is_number())
        throw JsonTypeError(key, "must be a number");
    return value.get<double>();
}

int64_t specWhole(const Json &json, const char *key)
{
    const Json &value = specValue(json, key);
    if (!value.is_number())
        throw JsonTypeError(key, "must be a number");
    if (value.is_number_integer())
        return value.get<int64_t>();
    const double real = std::trunc(value.get<double>());
    if (!std::isfinite(real) || std::fabs(real) > 9.0e15)
        throw JsonTypeError(key, "is out of range");
    return static_cast<int64_t>(real);
}

std::vector<double> specNumbers(const Json &json, const char *key)
{
    const Json &value = specValue(json, key);
    if (!value.is_array())
        throw JsonTypeError(key, "must be a list");
    std::vector<double> numbers;
    numbers.reserve(value.size());
    for (const Json &item : value) {
        if (!item.is_number())
            throw JsonTypeError(key, "must hold numbers only");
        numbers.push_back(item.get<double>());
    }
    return numbers;
}

bool specFlag(const Json &json, const char *key, bool fallback)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return fallback;
    if (!found->is_boolean())
        throw JsonTypeError(key, "must be a boolean");
    return found->get<bool>();
}

std::vector<std::pair<std::string, AngleGateBounds>> specGates(const Json &json)
{
    std::vector<std::pair<std::string, AngleGateBounds>> gates;
    const auto found = json.find("flexedAngleGates");
    if (found == json.end() || found->is_null())
        return gates;
    if (!found->is_object())
        throw JsonTypeError("flexedAngleGates", "must be a map");
    for (const auto &[name, bounds] : found->items()) {
        if (!bounds.is_array())
            throw JsonTypeError("flexedAngleGates", "must map to lists");
        AngleGateBounds read;
        for (const Json &bound : bounds) {
            if (bound.is_null())
                read.push_back(std::nullopt);
            else if (bound.is_number())
                read.push_back(bound.get<double>());
            else
                throw JsonTypeError("flexedAngleGates", "bounds must be numbers or null");
        }
        gates.emplace_back(name, std::move(read));
    }
    return gates;
}

Json specNumbersJson(const std::vector<double> &numbers)
{
    Json list = Json::array();
    for (double number : numbers)
        list.push_back(number);
    return list;
}

} // namespace

std::string modelSourceWire(ModelSource source)
{
    return source == ModelSource::network ? "network" : "bundle";
}

std::string modelSourceText(ModelSource source)
{
    return "ModelSource." + modelSourceWire(source);
}

FeatureRecipe FeatureRecipe::fromJson(const Json &json)
{
    if (!json.is_object())
        throw JsonTypeError("features", "must hold maps");
    FeatureRecipe recipe;
    recipe.id = specText(json, "id");
    const Json &args = specValue(json, "args");
    if (!args.is_object())
        throw JsonTypeError("args", "must be a map");
    recipe.args = json::keep(args, "args");
    return recipe;
}

Json FeatureRecipe::toJson() const
{
    return Json{{"id", id}, {"args", args}};
}

std::string MlRepModelSpec::cacheKey() const
{
    return modelSource == ModelSource::bundle ? exerciseKey + "-bundle" : exerciseKey + "-" + version;
}

MlRepModelSpec MlRepModelSpec::fromJson(const Json &json)
{
    if (!json.is_object())
        throw JsonTypeError("", "a model spec must be a map");
    MlRepModelSpec spec;
    spec.exerciseKey = specText(json, "exerciseKey");
    spec.label = specText(json, "label");
    spec.abilityKey = specText(json, "abilityKey");
    spec.version = specText(json, "version");
    spec.modelUrl = specOptionalText(json, "modelUrl");
    // Only the exact wire text "network" downloads; without a source a given address decides.
    const std::optional<std::string> source = specOptionalText(json, "modelSource");
    const std::string sourceText = source ? *source : (spec.modelUrl ? "network" : "bundle");
    spec.modelSource = sourceText == "network" ? ModelSource::network : ModelSource::bundle;
    spec.modelSha256 = specOptionalText(json, "modelSha256");
    if (spec.modelSha256)
        std::transform(spec.modelSha256->begin(), spec.modelSha256->end(), spec.modelSha256->begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    spec.modelAssetPath = specOptionalText(json, "modelAssetPath");
    spec.mean = specNumbers(json, "mean");
    spec.std = specNumbers(json, "std");
    spec.windowFrames = specWhole(json, "windowFrames");
    spec.pastFrames = specWhole(json, "pastFrames");
    spec.futureFrames = specWhole(json, "futureFrames");
    spec.targetFps = specNumber(json, "targetFps");
    spec.velocityScalesSec = specNumbers(json, "velocityScalesSec");
    spec.edgeKind = specText(json, "edgeKind");
    spec.smConfidenceThreshold = specNumber(json, "smConfidenceThreshold");
    spec.smConsecutiveFrames = specWhole(json, "smConsecutiveFrames");
    spec.smTrackingLostVis = specNumber(json, "smTrackingLostVis");
    spec.smTrackingLostFrames = specWhole(json, "smTrackingLostFrames");
    spec.smRepCommitFrames = specWhole(json, "smRepCommitFrames");
    spec.minVisibility = specNumber(json, "minVisibility");
    spec.flexedAngleGates = specGates(json);
    const Json &features = specValue(json, "features");
    if (!features.is_array())
        throw JsonTypeError("features", "must be a list");
    for (const Json &feature : features)
        spec.features.push_back(FeatureRecipe::fromJson(feature));
    spec.minAppVersion = specOptionalText(json, "minAppVersion");
    spec.isEnabled = specFlag(json, "isEnabled", true);
    spec.isPreview = specFlag(json, "isPreview", false);
    return spec;
}

Json MlRepModelSpec::toJson() const
{
    Json json = Json::object();
    json["exerciseKey"] = exerciseKey;
    json["label"] = label;
    json["abilityKey"] = abilityKey;
    json["version"] = version;
    json["modelSource"] = modelSourceWire(modelSource);
    if (modelUrl)
        json["modelUrl"] = *modelUrl;
    if (modelSha256)
        json["modelSha256"] = *modelSha256;
    if (modelAssetPath)
        json["modelAssetPath"] = *modelAssetPath;
    json["mean"] = specNumbersJson(mean);
    json["std"] = specNumbersJson(std);
    json["windowFrames"] = windowFrames;
    json["pastFrames"] = pastFrames;
    json["futureFrames"] = futureFrames;
    json["targetFps"] = targetFps;
    json["velocityScalesSec"] = specNumbersJson(velocityScalesSec);
    json["edgeKind"] = edgeKind;
    json["smConfidenceThreshold"] = smConfidenceThreshold;
    json["smConsecutiveFrames"] = smConsecutiveFrames;
    json["smTrackingLostVis"] = smTrackingLostVis;
    json["smTrackingLostFrames"] = smTrackingLostFrames;
    json["smRepCommitFrames"] = smRepCommitFrames;
    json["minVisibility"] = minVisibility;
    if (!flexedAngleGates.empty()) {
        Json gates = Json::object();
        for (const auto &[name, bounds] : flexedAngleGates) {
            Json list = Json::array();
            for (const auto &bound : bounds)
                list.push_back(bound ? Json(*bound) : Json());
            gates[name] = std::move(list);
        }
        json["flexedAngleGates"] = std::move(gates);
    }
    Json recipes = Json::array();
    for (const FeatureRecipe &recipe : features)
        recipes.push_back(recipe.toJson());
    json["features"] = std::move(recipes);
    if (minAppVersion)
        json["minAppVersion"] = *minAppVersion;
    json["isEnabled"] = isEnabled;
    json["isPreview"] = isPreview;
    return json;
}

} // namespace movara
