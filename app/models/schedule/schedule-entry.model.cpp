#include "models/schedule/schedule-entry.model.h"
#include "models/schedule/schedule-entry.read.h"

#include "models/carried-keys.h"
#include "models/unique-id.h"

#include <string_view>
#include <tuple>
#include <vector>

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

namespace {

/// The day a read starts from: a new day's dayId left out, as the stored form sets it or reads without one.
/// Copied rather than built, so that no read makes an id only to replace it.
const ScheduleEntry &unreadDay()
{
    static const ScheduleEntry day = [] {
        ScheduleEntry blank;
        blank.dayId.reset();
        return blank;
    }();
    return day;
}

} // namespace

ScheduleEntry ScheduleEntry::fromJson(const Json &j)
{
    // A schedule holds many days: their own keys are named once.
    static const std::vector<std::string_view> own = json::ownKeys(kFields, {"extras"});
    // Every key replaces the field, so a day stored without a dayId reads without one; a day stored empty (a
    // rest day) is the unread day itself.
    if (j.is_object() && j.empty())
        return unreadDay();
    ScheduleEntry day = json::readHeldFields(j, unreadDay(), kFields);
    if (json::holdsUnknownKeys(j, own))
        day.extras = json::unknownEntries(j, own);
    settleReadDay(day);
    return day;
}

void settleReadDay(ScheduleEntry &day)
{
    if (day.isMissed == true && ScheduleEntry::isRealWorkoutId(day.workoutId))
        day.isMissed = false;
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
