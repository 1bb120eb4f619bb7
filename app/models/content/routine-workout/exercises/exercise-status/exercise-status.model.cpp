#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

namespace movara {

ExerciseStatus::ExerciseStatus(std::string id, std::optional<std::string> selectedProgressionId,
                               std::optional<std::vector<ExerciseSet>> previousSets, std::optional<std::string> lastEntryIdWithNote)
    : id(std::move(id)),
      selectedProgressionId(std::move(selectedProgressionId)),
      previousSets(std::move(previousSets)),
      progressionStatuses(json::RecordMap<ProgressionStatus>{}),
      lastEntryIdWithNote(std::move(lastEntryIdWithNote))
{
}

ExerciseStatus ExerciseStatus::fromJson(const Json &j)
{
    ExerciseStatus s(json::reqString(j, "id"), json::optString(j, "selectedProgressionId"), json::optList<ExerciseSet>(j, "previousSets"),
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
    json::putList(j, "previousSets", previousSets);
    json::putRecordMap(j, "progressionStatuses", progressionStatuses);
    json::put(j, "lastEntryIdWithNote", lastEntryIdWithNote);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    return j;
}

} // namespace movara
