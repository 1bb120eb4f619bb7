#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include "models/json-timestamp.h"
#include "models/optional-text.h"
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

template <typename Test> bool anySetSpecific(const std::optional<std::vector<ExerciseBehavior>> &entries, Test test)
{
    return entries && std::any_of(entries->begin(), entries->end(), test);
}

} // namespace

const json::FieldTable<ExerciseBehavior> ExerciseBehavior::kFields = {
    json::field("id", &ExerciseBehavior::id),
    json::field("name", &ExerciseBehavior::name),
    json::field("organizationId", &ExerciseBehavior::organizationId),
    json::field("createdBy", &ExerciseBehavior::createdBy),
    json::field("createdAt", &ExerciseBehavior::createdAt, json::timestampFromJson),
    json::field("minRepRange", &ExerciseBehavior::minRepRange),
    json::field("maxRepRange", &ExerciseBehavior::maxRepRange),
    json::field("repRange", &ExerciseBehavior::repRange),
    json::field("repRangeMetric", &ExerciseBehavior::repRangeMetric),
    json::field("minIntensity", &ExerciseBehavior::minIntensity),
    json::field("maxIntensity", &ExerciseBehavior::maxIntensity),
    json::field("numberOfSetsForProgress", &ExerciseBehavior::numberOfSetsForProgress),
    json::field("numberOfSetsForRegress", &ExerciseBehavior::numberOfSetsForRegress),
    json::field("intensity", &ExerciseBehavior::intensity),
    json::field("intensityMetric", &ExerciseBehavior::intensityMetric),
    json::field("coachInstruction", &ExerciseBehavior::coachInstruction),
    json::field("useSecondsGoal", &ExerciseBehavior::useSecondsGoal),
    json::field("useRepGoal", &ExerciseBehavior::useRepGoal),
    json::field("labels", &ExerciseBehavior::labels),
    json::field("goalIncrementPrevious", &ExerciseBehavior::goalIncrementPrevious),
    json::field("goal", &ExerciseBehavior::goal),
    json::field("rest", &ExerciseBehavior::rest),
    json::field("exerciseingDuration", &ExerciseBehavior::exerciseingDuration),
    json::field("setCount", &ExerciseBehavior::setCount),
    json::field("isWarmup", &ExerciseBehavior::isWarmup),
    json::field("enableProgressiveOverload", &ExerciseBehavior::enableProgressiveOverload),
    json::field("isEmom", &ExerciseBehavior::isEmom),
    json::field("emomDuration", &ExerciseBehavior::emomDuration),
    json::field("setSpecifics", &ExerciseBehavior::setSpecifics)};

ExerciseBehavior ExerciseBehavior::fromJson(const Json &j)
{
    json::NestingGuard guard("setSpecifics");
    ExerciseBehavior b;
    json::readFields(j, b, kFields);
    return b;
}

Json ExerciseBehavior::toJson() const
{
    return json::toFields(*this);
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
                          [](const ExerciseBehavior &e) { return hasText(e.repRange) || hasText(e.repRangeMetric); });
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
        return hasText(e.intensity) || hasText(e.intensityMetric);
    });
}

} // namespace movara
