#include "backend/programs/template-sync.h"

#include "backend/backend-error.h"

#include <algorithm>

namespace movara::backend::programs {

namespace {

const char *const kRunStateKeys[] = {"workoutId", "finishedAt", "isMissed"};

bool hasValue(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && !it->is_null();
}

/// A day that missed workouts pushed in: it takes a calendar day and plans nothing.
bool isPlaceholder(const Json &day)
{
    return day.value("isMissed", Json()) == true && !hasValue(day, "routineId") && !hasValue(day, "dayId")
           && !hasValue(day, "workoutId");
}

bool wasRun(const Json &day)
{
    return hasValue(day, "workoutId") || hasValue(day, "finishedAt");
}

Json daysIn(const Json &phase)
{
    const auto it = phase.find("schedule");
    return it != phase.end() && it->is_array() ? *it : Json::array();
}

/// The phase as planned: without what running it recorded (done and missed days, pushed-in days) and without
/// the exercise choices made along the way, which the running phase keeps.
Json planOf(const Json &phase)
{
    Json plan = phase;
    plan.erase("daysSkipped");
    plan.erase("abilityConfig");
    Json days = Json::array();
    for (Json day : daysIn(phase)) {
        if (isPlaceholder(day))
            continue;
        for (const char *key : kRunStateKeys)
            day.erase(key);
        days.push_back(std::move(day));
    }
    plan["schedule"] = std::move(days);
    return plan;
}

Json withoutRunState(Json phase)
{
    Json days = Json::array();
    for (Json day : daysIn(phase)) {
        for (const char *key : kRunStateKeys)
            day.erase(key);
        days.push_back(std::move(day));
    }
    phase["schedule"] = std::move(days);
    phase.erase("daysSkipped");
    return phase;
}

/// The template phase planned from the running phase's first day after its last done one.
Json merged(const Json &running, const Json &templatePhase)
{
    const Json runningDays = daysIn(running);
    size_t kept = 0;
    size_t placeholders = 0;
    for (size_t day = 0; day < runningDays.size(); ++day)
        if (wasRun(runningDays[day]))
            kept = day + 1;
    Json days = Json::array();
    for (size_t day = 0; day < kept; ++day) {
        placeholders += isPlaceholder(runningDays[day]) ? 1 : 0;
        days.push_back(runningDays[day]);
    }
    // The template counts no pushed-in days: its day for the running position lies that many days earlier.
    const Json templateDays = daysIn(withoutRunState(templatePhase));
    for (size_t day = kept - placeholders; day < templateDays.size(); ++day)
        days.push_back(templateDays[day]);
    Json phase = withoutRunState(templatePhase);
    phase["schedule"] = std::move(days);
    for (const char *key : {"daysSkipped", "abilityConfig"})
        if (hasValue(running, key))
            phase[key] = running[key];
    return phase;
}

bool holdsDoneDay(const Json &phase)
{
    for (const Json &day : daysIn(phase))
        if (wasRun(day))
            return true;
    return false;
}

} // namespace

Json syncScheduleFromTemplate(const Json &schedule)
{
    if (!schedule.is_object())
        throw BackendError(errorCodes::invalidArgument, "a schedule is needed");
    Json answer{{"changed", false}};
    const Json templates = schedule.value("templatePhases", Json());
    if (!templates.is_array()) {
        if (hasValue(schedule, "startedAt"))
            answer["startedAt"] = schedule["startedAt"];
        return answer;
    }
    const Json running = schedule.value("phases", Json()).is_array() ? schedule["phases"] : Json::array();
    Json phases = Json::array();
    bool changed = false;
    for (size_t i = 0; i < std::max(templates.size(), running.size()); ++i) {
        if (i >= templates.size()) {
            if (holdsDoneDay(running[i]))
                phases.push_back(running[i]);
            else
                changed = true;
        } else if (i >= running.size()) {
            phases.push_back(withoutRunState(templates[i]));
            changed = true;
        } else if (planOf(running[i]) == planOf(templates[i])) {
            phases.push_back(running[i]);
        } else {
            phases.push_back(merged(running[i], templates[i]));
            changed = true;
        }
    }
    answer["changed"] = changed;
    if (changed)
        answer["phases"] = std::move(phases);
    if (hasValue(schedule, "startedAt"))
        answer["startedAt"] = schedule["startedAt"];
    return answer;
}

} // namespace movara::backend::programs
