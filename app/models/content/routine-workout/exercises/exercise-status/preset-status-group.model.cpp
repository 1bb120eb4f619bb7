#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

PresetStatusGroup::PresetStatusGroup(std::string presetId) : m_id(std::move(presetId)) {}

PresetStatusGroup PresetStatusGroup::forExercise(const ExercisePreset &exercise)
{
    return PresetStatusGroup(json::requireSet(exercise.presetId, "presetId"));
}

PresetStatusGroup PresetStatusGroup::fromJson(const Json &j)
{
    PresetStatusGroup g(json::reqString(j, "id"));
    g.exerciseStatuses = json::reqRecordMap<ExerciseStatus>(j, "exerciseStatuses");
    g.personalRecords = json::optRecord<PersonalRecords>(j, "personalRecords");
    g.lastComputedKind = json::optString(j, "lastComputedKind");
    g.latestPrAchievedAt = json::optInt(j, "latestPrAchievedAt");
    return g;
}

Json PresetStatusGroup::toJson() const
{
    Json j = Json::object();
    j["id"] = m_id;
    json::putRecordMap(j, "exerciseStatuses", exerciseStatuses);
    json::putRecord(j, "personalRecords", personalRecords);
    json::put(j, "lastComputedKind", lastComputedKind);
    json::put(j, "latestPrAchievedAt", latestPrAchievedAt);
    return j;
}

} // namespace movara
