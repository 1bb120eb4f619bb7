#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"

namespace movara {

ExerciseStatusGroup::ExerciseStatusGroup(std::string id, json::RecordMap<ExerciseStatus> exerciseStatuses)
    : id(std::move(id)), exerciseStatuses(std::move(exerciseStatuses)), setPrerequisiteExerciseIds(std::vector<std::string>{})
{
}

namespace {

std::optional<std::vector<std::pair<std::string, ValuePtr<BaseExerciseRoutine>>>> optExerciseMap(const Json &j,
                                                                                                  std::string_view key)
{
    const Json *object = json::optObject(j, key);
    if (!object)
        return std::nullopt;
    std::vector<std::pair<std::string, ValuePtr<BaseExerciseRoutine>>> out;
    for (const auto &[name, value] : object->items()) {
        if (!value.is_object())
            throw JsonTypeError(std::string(key), std::string("expected an object, found ") + value.type_name());
        out.emplace_back(name, BaseExerciseRoutine::fromJson(value));
    }
    return out;
}

} // namespace

ExerciseStatusGroup ExerciseStatusGroup::fromJson(const Json &j)
{
    ExerciseStatusGroup g(json::reqString(j, "id"), json::reqRecordMap<ExerciseStatus>(j, "exerciseStatuses"));
    g.alternativesExerciseSelections = json::optIntMap(j, "alternativesExerciseSelections");
    g.ignoredTransformationIds = json::optStringSet(j, "ignoredTransformationIds");
    g.appliedExerciseTransformationIds = json::optStringSet(j, "appliedExerciseTransformationIds");
    g.ignoredExerciseEvolutionIds = json::optStringSet(j, "ignoredExerciseEvolutionIds");
    g.appliedExerciseEvolutionIds = json::optStringSet(j, "appliedExerciseEvolutionIds");
    g.fulfilledExerciseEvolutionsLiteralIds = json::optStringSet(j, "fulfilledExerciseEvolutionsLiteralIds");
    auto history = json::optStringListMap(j, "workoutHistory");
    if (!history)
        throw JsonTypeError("workoutHistory", "required key is missing");
    g.workoutHistory = std::move(*history);
    g.evolutions = json::optList<ExerciseEvolutionNew>(j, "evolutions");
    g.currentExercises = optExerciseMap(j, "currentExercises");
    g.evolutionCategories = json::optList<EvolutionCategory>(j, "evolutionCategories");
    g.phaseIdQuestionnaireResult = json::optString(j, "phaseIdQuestionnaireResult");
    g.setPrerequisiteExerciseIds = json::optStringList(j, "setPrerequisiteExerciseIds");
    g.completedAt = json::optInt(j, "completedAt");
    return g;
}

Json ExerciseStatusGroup::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::putRecordMap(j, "exerciseStatuses", exerciseStatuses);
    json::put(j, "alternativesExerciseSelections", alternativesExerciseSelections);
    json::put(j, "ignoredTransformationIds", ignoredTransformationIds);
    json::put(j, "appliedExerciseTransformationIds", appliedExerciseTransformationIds);
    json::put(j, "ignoredExerciseEvolutionIds", ignoredExerciseEvolutionIds);
    json::put(j, "appliedExerciseEvolutionIds", appliedExerciseEvolutionIds);
    json::put(j, "fulfilledExerciseEvolutionsLiteralIds", fulfilledExerciseEvolutionsLiteralIds);
    j["workoutHistory"] = json::stringListMapToJson(workoutHistory);
    json::putList(j, "evolutions", evolutions);
    if (currentExercises) {
        Json exercises = Json::object();
        for (const auto &[name, exercise] : *currentExercises)
            exercises[name] = exercise->toJson();
        j["currentExercises"] = std::move(exercises);
    }
    json::putList(j, "evolutionCategories", evolutionCategories);
    json::put(j, "phaseIdQuestionnaireResult", phaseIdQuestionnaireResult);
    json::put(j, "setPrerequisiteExerciseIds", setPrerequisiteExerciseIds);
    json::put(j, "completedAt", completedAt);
    return j;
}

} // namespace movara
