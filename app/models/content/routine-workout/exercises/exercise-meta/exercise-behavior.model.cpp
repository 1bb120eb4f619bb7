#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include "models/json-timestamp.h"
#include "models/services/model-services.h"
#include "models/whole-number.h"

#include <algorithm>

namespace movara {

namespace {

std::optional<ExerciseBehavior::Bounds> minMax(const std::optional<int64_t> &min, const std::optional<int64_t> &max,
                                                const std::optional<std::string> &text, const char *what)
{
    if (min && max)
        return ExerciseBehavior::Bounds{*min, *max};
    if (!text)
        return std::nullopt;
    std::vector<std::string_view> parts;
    std::string_view rest = *text;
    for (size_t dash = rest.find('-'); dash != std::string_view::npos; dash = rest.find('-')) {
        parts.push_back(rest.substr(0, dash));
        rest.remove_prefix(dash + 1);
    }
    parts.push_back(rest);
    if (parts.size() != 2)
        return std::nullopt;
    const auto first = parseWholeNumber(parts[0]);
    const auto second = parseWholeNumber(parts[1]);
    if (!first || !second) {
        services::logWarning(std::string("Malformed ") + what + " \"" + *text + "\"");
        return std::nullopt;
    }
    return ExerciseBehavior::Bounds{*first, *second};
}

bool nonEmpty(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

template <typename Test> bool anySetSpecific(const std::optional<std::vector<ExerciseBehavior>> &entries, Test test)
{
    return entries && std::any_of(entries->begin(), entries->end(), test);
}

} // namespace

ExerciseBehavior ExerciseBehavior::fromJson(const Json &j)
{
    json::NestingGuard guard("setSpecifics");
    ExerciseBehavior b;
    b.id = json::optString(j, "id");
    b.name = json::optString(j, "name");
    b.organizationId = json::optString(j, "organizationId");
    b.createdBy = json::optString(j, "createdBy");
    b.createdAt = json::timestampFromJson(json::find(j, "createdAt"));
    b.minRepRange = json::optInt(j, "minRepRange");
    b.maxRepRange = json::optInt(j, "maxRepRange");
    b.repRange = json::optString(j, "repRange");
    b.repRangeMetric = json::optString(j, "repRangeMetric");
    b.minIntensity = json::optInt(j, "minIntensity");
    b.maxIntensity = json::optInt(j, "maxIntensity");
    b.numberOfSetsForProgress = json::optInt(j, "numberOfSetsForProgress");
    b.numberOfSetsForRegress = json::optInt(j, "numberOfSetsForRegress");
    b.intensity = json::optString(j, "intensity");
    b.intensityMetric = json::optString(j, "intensityMetric");
    b.coachInstruction = json::optString(j, "coachInstruction");
    b.useSecondsGoal = json::optBool(j, "useSecondsGoal");
    b.useRepGoal = json::optBool(j, "useRepGoal");
    b.labels = json::optList<LabelItem>(j, "labels");
    b.goalIncrementPrevious = json::optInt(j, "goalIncrementPrevious");
    b.goal = json::optInt(j, "goal");
    b.rest = json::optInt(j, "rest");
    b.exerciseingDuration = json::optInt(j, "exerciseingDuration");
    b.setCount = json::optInt(j, "setCount");
    b.isWarmup = json::optBool(j, "isWarmup");
    b.enableProgressiveOverload = json::optBool(j, "enableProgressiveOverload");
    b.isEmom = json::optBool(j, "isEmom");
    b.emomDuration = json::optInt(j, "emomDuration");
    b.setSpecifics = json::optList<ExerciseBehavior>(j, "setSpecifics");
    return b;
}

Json ExerciseBehavior::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "organizationId", organizationId);
    json::put(j, "createdBy", createdBy);
    json::put(j, "createdAt", createdAt);
    json::put(j, "minRepRange", minRepRange);
    json::put(j, "maxRepRange", maxRepRange);
    json::put(j, "repRange", repRange);
    json::put(j, "repRangeMetric", repRangeMetric);
    json::put(j, "minIntensity", minIntensity);
    json::put(j, "maxIntensity", maxIntensity);
    json::put(j, "numberOfSetsForProgress", numberOfSetsForProgress);
    json::put(j, "numberOfSetsForRegress", numberOfSetsForRegress);
    json::put(j, "intensity", intensity);
    json::put(j, "intensityMetric", intensityMetric);
    json::put(j, "coachInstruction", coachInstruction);
    json::put(j, "useSecondsGoal", useSecondsGoal);
    json::put(j, "useRepGoal", useRepGoal);
    json::putList(j, "labels", labels);
    json::put(j, "goalIncrementPrevious", goalIncrementPrevious);
    json::put(j, "goal", goal);
    json::put(j, "rest", rest);
    json::put(j, "exerciseingDuration", exerciseingDuration);
    json::put(j, "setCount", setCount);
    json::put(j, "isWarmup", isWarmup);
    json::put(j, "enableProgressiveOverload", enableProgressiveOverload);
    json::put(j, "isEmom", isEmom);
    json::put(j, "emomDuration", emomDuration);
    json::putList(j, "setSpecifics", setSpecifics);
    return j;
}

Json ExerciseBehavior::toJsonForAI() const
{
    auto value = [](const auto &field) { return field ? Json(*field) : Json(nullptr); };
    Json j = Json::object();
    j["id"] = value(id);
    j["name"] = value(name);
    j["rest"] = value(rest);
    j["setCount"] = value(setCount);
    j["repRange"] = value(repRange);
    j["repRangeMetric"] = value(repRangeMetric);
    j["intensity"] = value(intensity);
    j["intensityMetric"] = value(intensityMetric);
    j["useSecondsGoal"] = value(useSecondsGoal);
    j["useRepGoal"] = value(useRepGoal);
    j["goal"] = value(goal);
    j["coachInstruction"] = value(coachInstruction);
    j["isEmom"] = value(isEmom);
    j["emomDuration"] = value(emomDuration);
    return j;
}

std::optional<ExerciseBehavior::Bounds> ExerciseBehavior::getMinMaxRepRange() const
{
    return minMax(minRepRange, maxRepRange, repRange, "rep range");
}

std::optional<ExerciseBehavior::Bounds> ExerciseBehavior::getMinMaxIntensity() const
{
    return minMax(minIntensity, maxIntensity, intensity, "intensity");
}

std::optional<double> ExerciseBehavior::getAverageIntensity() const
{
    const auto bounds = getMinMaxIntensity();
    if (!bounds)
        return std::nullopt;
    return (static_cast<double>((*bounds)[0]) + static_cast<double>((*bounds)[1])) / 2.0;
}

bool ExerciseBehavior::overridesSet() const
{
    return goal || repRange || intensity || rest || setCount;
}

bool ExerciseBehavior::hasSetSpecifics() const
{
    return anySetSpecific(setSpecifics, [](const ExerciseBehavior &e) { return e.overridesSet(); });
}

bool ExerciseBehavior::hasSetSpecificRepRange() const
{
    return anySetSpecific(setSpecifics,
                          [](const ExerciseBehavior &e) { return nonEmpty(e.repRange) || nonEmpty(e.repRangeMetric); });
}

bool ExerciseBehavior::hasSetSpecificRest() const
{
    return anySetSpecific(setSpecifics, [](const ExerciseBehavior &e) { return e.rest.has_value(); });
}

bool ExerciseBehavior::hasSetSpecificGoals() const
{
    return anySetSpecific(setSpecifics, [](const ExerciseBehavior &e) {
        return e.useRepGoal.value_or(false) || e.useSecondsGoal.value_or(false);
    });
}

bool ExerciseBehavior::hasSetSpecificIntensity() const
{
    return anySetSpecific(setSpecifics, [](const ExerciseBehavior &e) {
        return nonEmpty(e.intensity) || nonEmpty(e.intensityMetric);
    });
}

} // namespace movara
