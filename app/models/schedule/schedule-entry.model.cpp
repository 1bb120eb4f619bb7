#include "models/schedule/schedule-entry.model.h"

#include "models/carried-keys.h"
#include "models/unique-id.h"

#include <tuple>

namespace movara {

using E = ScheduleEntry;

const json::FieldTable<ScheduleEntry> ScheduleEntry::kFields = {
    json::field("routineId", &E::routineId),
    json::field("originalPhaseEntryIndex", &E::originalPhaseEntryIndex),
    json::field("workoutId", &E::workoutId),
    json::field("finishedAt", &E::finishedAt),
    json::field("isOffDay", &E::isOffDay),
    json::field("type", &E::type),
    json::field("previousRoutineId", &E::previousRoutineId),
    json::field("isMissed", &E::isMissed),
    json::field("dayIndex", &E::dayIndex),
    json::field("dayId", &E::dayId),
    json::field("adjustedQuestionnaireMin", &E::adjustedQuestionnaireMin)};

ScheduleEntry::ScheduleEntry() : dayId(generateUniqueId()) {}

ScheduleEntry ScheduleEntry::fromJson(const Json &j)
{
    // Every key replaces the field, so a day stored without a dayId reads without one.
    auto day = json::fromFields<ScheduleEntry>(j);
    day.extras = json::unknownEntries(j, kFields, {"extras"});
    if (day.isMissed == true && isRealWorkoutId(day.workoutId))
        day.isMissed = false;
    return day;
}

Json ScheduleEntry::toJson() const
{
    Json j = json::toFields(*this);
    json::putUnknownEntries(j, extras);
    return j;
}

bool ScheduleEntry::sameStoredForm(const ScheduleEntry &other) const
{
    // The members of kFields, in its order; a key added there is added here too (a test holds them together).
    const auto stored = [](const ScheduleEntry &e) {
        return std::tie(e.routineId, e.originalPhaseEntryIndex, e.workoutId, e.finishedAt, e.isOffDay, e.type,
                        e.previousRoutineId, e.isMissed, e.dayIndex, e.dayId, e.adjustedQuestionnaireMin, e.extras);
    };
    return stored(*this) == stored(other);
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
