#include "models/schedule/schedule-phase.model.h"

#include "models/unique-id.h"

#include <algorithm>
#include <string_view>

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"id", "title", "subtitle", "page", "schedule", "infoItems", "exercises",
                                         "isRecurring", "recurringNote", "restDaysAfterFinish", "phaseRequirements",
                                         "conditions", "conditionStatus", "abilityConfig", "daysSkipped",
                                         "nonRepeating", "extras"};

std::optional<std::vector<bool>> optBoolList(const Json &j, std::string_view key)
{
    const Json *array = json::optArray(j, key);
    if (!array)
        return std::nullopt;
    std::vector<bool> out;
    for (const Json &element : *array)
        out.push_back(json::asBool(element, key));
    return out;
}

} // namespace

SchedulePhase SchedulePhase::create()
{
    SchedulePhase p;
    p.id = generateUniqueId();
    p.abilityConfig = AbilityConfigGroup::blank();
    return p;
}

SchedulePhase SchedulePhase::fromJson(const Json &j)
{
    SchedulePhase p;
    p.id = json::optString(j, "id");
    p.title = json::optString(j, "title");
    p.subtitle = json::optString(j, "subtitle");
    p.page = json::optInt(j, "page");
    p.schedule = json::reqList<ScheduleEntry>(j, "schedule");
    p.infoItems = json::optList<InfoItem>(j, "infoItems");
    p.exercises = json::optList<ScheduleExercise>(j, "exercises");
    p.isRecurring = json::optBool(j, "isRecurring");
    p.recurringNote = json::optString(j, "recurringNote");
    p.restDaysAfterFinish = json::optInt(j, "restDaysAfterFinish");
    p.phaseRequirements = json::optList<RecurringSchedulePhaseRequirement>(j, "phaseRequirements");
    p.conditions = json::optList<ExerciseTransformCondition>(j, "conditions");
    p.conditionStatus = optBoolList(j, "conditionStatus");
    p.abilityConfig = json::optRecord<AbilityConfigGroup>(j, "abilityConfig");
    p.daysSkipped = json::optInt(j, "daysSkipped");
    p.nonRepeating = json::optBool(j, "nonRepeating");
    p.extras = json::unknownEntries(j, kOwnKeys);
    return p;
}

Json SchedulePhase::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "page", page);
    json::putList(j, "schedule", std::optional(schedule));
    json::putList(j, "infoItems", infoItems);
    json::putList(j, "exercises", exercises);
    json::put(j, "isRecurring", isRecurring);
    json::put(j, "recurringNote", recurringNote);
    json::put(j, "restDaysAfterFinish", restDaysAfterFinish);
    json::putList(j, "phaseRequirements", phaseRequirements);
    json::putList(j, "conditions", conditions);
    json::put(j, "conditionStatus", conditionStatus);
    json::putRecord(j, "abilityConfig", abilityConfig);
    json::put(j, "daysSkipped", daysSkipped);
    json::put(j, "nonRepeating", nonRepeating);
    json::putUnknownEntries(j, extras);
    return j;
}

std::vector<std::string> SchedulePhase::allRoutineIds() const
{
    std::vector<std::string> out;
    for (const auto &day : schedule)
        if (day.routineId && std::find(out.begin(), out.end(), *day.routineId) == out.end())
            out.push_back(*day.routineId);
    return out;
}

double SchedulePhase::scheduleProgress() const
{
    int64_t planned = 0;
    int64_t done = 0;
    for (const auto &day : schedule) {
        if (!day.routineId)
            continue;
        ++planned;
        if (day.workoutId)
            ++done;
    }
    return planned == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(planned);
}

int64_t SchedulePhase::totalWorkouts() const
{
    return std::count_if(schedule.begin(), schedule.end(), [](const ScheduleEntry &day) { return day.isWorkoutDay(); });
}

int64_t SchedulePhase::completedWorkouts() const
{
    return std::count_if(schedule.begin(), schedule.end(),
                         [](const ScheduleEntry &day) { return day.isWorkoutDay() && day.workoutId; });
}

int64_t SchedulePhase::totalWeeks() const
{
    return std::count_if(schedule.begin(), schedule.end(), [](const ScheduleEntry &day) { return day.isMissed != true; }) / 7;
}

} // namespace movara
