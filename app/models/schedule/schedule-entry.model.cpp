#include "models/schedule/schedule-entry.model.h"

#include "models/unique-id.h"

#include <string_view>

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"routineId", "originalPhaseEntryIndex", "workoutId", "finishedAt", "isOffDay",
                                         "type", "previousRoutineId", "isMissed", "dayIndex", "extras", "dayId",
                                         "adjustedQuestionnaireMin"};

} // namespace

ScheduleEntry::ScheduleEntry() : dayId(generateUniqueId()) {}

ScheduleEntry ScheduleEntry::fromJson(const Json &j)
{
    ScheduleEntry e;
    e.routineId = json::optString(j, "routineId");
    e.originalPhaseEntryIndex = json::optInt(j, "originalPhaseEntryIndex");
    e.workoutId = json::optString(j, "workoutId");
    e.finishedAt = json::optInt(j, "finishedAt");
    e.isOffDay = json::optBool(j, "isOffDay");
    e.type = json::optString(j, "type");
    e.previousRoutineId = json::optString(j, "previousRoutineId");
    e.isMissed = json::optBool(j, "isMissed");
    e.dayIndex = json::optInt(j, "dayIndex");
    e.dayId = json::optString(j, "dayId");
    e.adjustedQuestionnaireMin = json::optJsonObject(j, "adjustedQuestionnaireMin");
    e.extras = json::unknownEntries(j, kOwnKeys);
    if (e.isMissed == true && isRealWorkoutId(e.workoutId))
        e.isMissed = false;
    return e;
}

Json ScheduleEntry::toJson() const
{
    Json j = Json::object();
    json::put(j, "routineId", routineId);
    json::put(j, "originalPhaseEntryIndex", originalPhaseEntryIndex);
    json::put(j, "workoutId", workoutId);
    json::put(j, "finishedAt", finishedAt);
    json::put(j, "isOffDay", isOffDay);
    json::put(j, "type", type);
    json::put(j, "previousRoutineId", previousRoutineId);
    json::put(j, "isMissed", isMissed);
    json::put(j, "dayIndex", dayIndex);
    json::put(j, "dayId", dayId);
    json::put(j, "adjustedQuestionnaireMin", adjustedQuestionnaireMin);
    json::putUnknownEntries(j, extras);
    return j;
}

bool ScheduleEntry::isWorkoutDay() const
{
    return routineId && isOffDay != true;
}

bool ScheduleEntry::isCompleted() const
{
    return isRealWorkoutId(workoutId) && isMissed != true;
}

bool ScheduleEntry::isRealWorkoutId(const std::optional<std::string> &workoutId)
{
    return workoutId && *workoutId != kMissed && *workoutId != kReset;
}

} // namespace movara
