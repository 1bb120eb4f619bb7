#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"

#include "models/services/model-services.h"

namespace movara {

const json::FieldTable<ExerciseTransformation> ExerciseTransformation::kFields = {
    json::field("id", &ExerciseTransformation::id),
    json::field("conditionLogicOperator", &ExerciseTransformation::conditionLogicOperator),
    json::field("progressDuringWorkout", &ExerciseTransformation::progressDuringWorkout),
    json::field("conditions", &ExerciseTransformation::conditions),
    json::field("actions", &ExerciseTransformation::actions)};

ExerciseTransformation ExerciseTransformation::fromJson(const Json &j)
{
    json::NestingGuard guard("exerciseTransformations");
    ExerciseTransformation t;
    json::readFields(j, t, kFields);
    return t;
}

Json ExerciseTransformation::toJson() const
{
    return json::toFields(*this);
}

std::optional<Json> exerciseTransformationToJson(const std::optional<std::vector<ExerciseTransformation>> &list)
{
    if (!list)
        return std::nullopt;
    Json out = Json::array();
    for (const auto &transformation : *list)
        out.push_back(transformation.toJson().dump());
    return out;
}

std::optional<std::vector<ExerciseTransformation>> exerciseTransformationsFromJson(const Json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_array())
        throw JsonTypeError("exerciseTransformations", std::string("expected an array, found ") + value->type_name());
    std::vector<ExerciseTransformation> out;
    for (const Json &element : *value) {
        if (!element.is_string()) {
            services::logWarning("ExerciseTransformation not given as String");
            continue;
        }
        const Json decoded = json::parse(element.get_ref<const std::string &>(), "exerciseTransformations");
        if (!decoded.is_object())
            throw JsonTypeError("exerciseTransformations", std::string("expected an object, found ") + decoded.type_name());
        out.push_back(ExerciseTransformation::fromJson(decoded));
    }
    return out;
}

} // namespace movara
