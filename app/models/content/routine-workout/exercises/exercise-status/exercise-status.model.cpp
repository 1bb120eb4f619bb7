#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

namespace movara {

ExerciseStatus::ExerciseStatus(std::string id, std::optional<std::string> selectedProgressionId,
                               std::optional<std::vector<Json>> previousSets, std::optional<std::string> lastEntryIdWithNote)
    : id(std::move(id)),
      selectedProgressionId(std::move(selectedProgressionId)),
      previousSets(std::move(previousSets)),
      progressionStatuses(json::RecordMap<ProgressionStatus>{}),
      lastEntryIdWithNote(std::move(lastEntryIdWithNote))
{
}

namespace {

std::optional<std::vector<Json>> optObjectList(const Json &j, std::string_view key)
{
    const Json *array = json::optArray(j, key);
    if (!array)
        return std::nullopt;
    for (const Json &element : *array)
        if (!element.is_object())
            throw JsonTypeError(std::string(key), std::string("expected a list of objects, found an element of ") + element.type_name());
    return std::vector<Json>(array->begin(), array->end());
}

} // namespace

ExerciseStatus ExerciseStatus::fromJson(const Json &j)
{
    ExerciseStatus s(json::reqString(j, "id"), json::optString(j, "selectedProgressionId"), optObjectList(j, "previousSets"),
                     json::optString(j, "lastEntryIdWithNote"));
    s.progressionStatuses = json::optRecordMap<ProgressionStatus>(j, "progressionStatuses");
    s.progressPercentage = json::optDouble(j, "progressPercentage");
    s.goalDescription = json::optString(j, "goalDescription");
    return s;
}

Json ExerciseStatus::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::put(j, "selectedProgressionId", selectedProgressionId);
    json::put(j, "previousSets", previousSets);
    json::putRecordMap(j, "progressionStatuses", progressionStatuses);
    json::put(j, "lastEntryIdWithNote", lastEntryIdWithNote);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    return j;
}

} // namespace movara
