#include "models/schedule/schedule-phase.model.h"

#include "models/carried-keys.h"
#include "models/unique-id.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace movara {

namespace {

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

using P = SchedulePhase;

const json::FieldTable<SchedulePhase> SchedulePhase::kFields = {
    json::field("id", &P::id),
    json::field("title", &P::title),
    json::field("subtitle", &P::subtitle),
    json::field("page", &P::page),
    json::required("schedule", &P::schedule),
    json::field("infoItems", &P::infoItems),
    json::field("exercises", &P::exercises),
    json::field("isRecurring", &P::isRecurring),
    json::field("recurringNote", &P::recurringNote),
    json::field("restDaysAfterFinish", &P::restDaysAfterFinish),
    json::field("phaseRequirements", &P::phaseRequirements),
    json::field("conditions", &P::conditions),
    json::field("conditionStatus", &P::conditionStatus, optBoolList),
    json::field("abilityConfig", &P::abilityConfig),
    json::field("daysSkipped", &P::daysSkipped),
    json::field("nonRepeating", &P::nonRepeating)};

SchedulePhase SchedulePhase::create()
{
    SchedulePhase p;
    p.id = generateUniqueId();
    p.abilityConfig = AbilityConfigGroup::blank();
    return p;
}

SchedulePhase SchedulePhase::fromJson(const Json &j)
{
    // A list of schedules holds many phases: their own keys are named once.
    static const std::vector<std::string_view> own = json::ownKeys(kFields, {"extras"});
    // A new phase has every key cleared, as a read without it leaves it; only the days must be there.
    static const SchedulePhase unread;
    auto phase = json::readHeldFields(j, unread, kFields, {"schedule"});
    if (json::holdsUnknownKeys(j, own))
        phase.extras = json::unknownEntries(j, own);
    return phase;
}

Json SchedulePhase::toJson() const
{
    return toJsonWithout({});
}

Json SchedulePhase::toJsonWithout(std::initializer_list<std::string_view> keys) const
{
    Json j = Json::object();
    json::writeFieldsExcept(j, *this, kFields, keys);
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
