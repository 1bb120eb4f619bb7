#include "models/schedule/sequential-schedule.model.h"

#include "models/questionnaire-weekdays.h"
#include "models/schedule/local-calendar.h"
#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

namespace {

/// Whole days from a local midnight to now, truncated toward zero as a duration would be: a midnight later
/// than now gives 0 on the day before it and -1 on the day before that.
int64_t elapsedDaysSince(int64_t midnightMs, int64_t nowMs)
{
    const int64_t days = localCalendar::daysBetween(midnightMs, nowMs);
    return days >= 0 ? days : days + 1;
}

bool isOpenDay(const ScheduleEntry &day)
{
    return day.isWorkoutDay() && !day.workoutId;
}

bool hasOpenDay(const SchedulePhase &phase)
{
    return std::any_of(phase.schedule.begin(), phase.schedule.end(), isOpenDay);
}

ScheduleEntry missedPlaceholder()
{
    ScheduleEntry day;
    day.dayId.reset();
    day.isMissed = true;
    return day;
}

} // namespace

const std::vector<SchedulePhase> *SequentialSchedule::workingPhases() const
{
    if (phases)
        return &*phases;
    return templatePhases ? &*templatePhases : nullptr;
}

std::vector<SchedulePhase> *SequentialSchedule::workingPhases()
{
    if (phases)
        return &*phases;
    return templatePhases ? &*templatePhases : nullptr;
}

const SchedulePhase *SequentialSchedule::currentPhase() const
{
    const auto *list = workingPhases();
    if (!list || currentPhaseIndex < 0 || currentPhaseIndex >= static_cast<int64_t>(list->size()))
        return nullptr;
    return &(*list)[static_cast<size_t>(currentPhaseIndex)];
}

const ScheduleEntry *SequentialSchedule::currentDay() const
{
    const SchedulePhase *phase = currentPhase();
    if (!phase || currentDayInCurrentPhase < 0 || currentDayInCurrentPhase >= static_cast<int64_t>(phase->schedule.size()))
        return nullptr;
    return &phase->schedule[static_cast<size_t>(currentDayInCurrentPhase)];
}

ScheduleEntry *SequentialSchedule::currentDay()
{
    return const_cast<ScheduleEntry *>(std::as_const(*this).currentDay());
}

std::optional<int64_t> SequentialSchedule::nextWorkoutIndex() const
{
    const SchedulePhase *phase = currentPhase();
    if (!phase)
        return std::nullopt;
    const auto open = std::find_if(phase->schedule.begin(), phase->schedule.end(), isOpenDay);
    if (open == phase->schedule.end())
        return std::nullopt;
    return open - phase->schedule.begin();
}

int64_t SequentialSchedule::daysBeforePhase(int64_t phaseIndex) const
{
    int64_t days = 0;
    if (const auto *list = workingPhases())
        for (int64_t i = 0; i < phaseIndex && i < static_cast<int64_t>(list->size()); ++i)
            days += static_cast<int64_t>((*list)[static_cast<size_t>(i)].schedule.size());
    return days;
}

void SequentialSchedule::calculateCurrentPhase()
{
    if (isStarted != true || !startedAt)
        return;
    const int64_t now = services::nowMs();
    daysSinceStarted = elapsedDaysSince(localCalendar::startOfDay(*startedAt), now) - (*startedAt > now ? 1 : 0);

    const auto *list = workingPhases();
    if (!list)
        return;
    int64_t total = 0;
    std::optional<int64_t> calendarPhase;
    for (size_t i = 0; i < list->size(); ++i) {
        total += static_cast<int64_t>((*list)[i].schedule.size());
        if (daysSinceStarted < total) {
            calendarPhase = static_cast<int64_t>(i);
            break;
        }
    }
    if (total == 0)
        return;
    if (!calendarPhase) {
        if (!nextWorkoutIndex())
            repeatSchedule();
        list = workingPhases();
        calendarPhase = static_cast<int64_t>(list->size()) - 1;
    }
    const auto firstOpen = std::find_if(list->begin(), list->end(), hasOpenDay);
    const int64_t openPhase = firstOpen == list->end() ? static_cast<int64_t>(list->size()) - 1 : firstOpen - list->begin();
    currentPhaseIndex = std::min(*calendarPhase, openPhase);
}

void SequentialSchedule::calculateCurrentDay()
{
    if (!startedAt)
        return;
    const int64_t now = services::nowMs();
    const int64_t phaseStart = localCalendar::addDays(localCalendar::startOfDay(*startedAt), daysBeforePhase(currentPhaseIndex));
    currentDayInCurrentPhase = elapsedDaysSince(phaseStart, now) - (phaseStart > now ? 1 : 0);

    const auto next = nextWorkoutIndex();
    if (currentDayInCurrentPhase < 0 || !next || *next >= currentDayInCurrentPhase)
        return;
    const int64_t behaviour = handleMissedWorkouts.value_or(0);
    if (behaviour != 0 && behaviour != 2) {
        markMissedWorkouts();
        return;
    }
    const int64_t skipped = currentDayInCurrentPhase - *next;
    SchedulePhase &phase = (*workingPhases())[static_cast<size_t>(currentPhaseIndex)];
    phase.daysSkipped = phase.daysSkipped.value_or(0) + skipped;
    pushWorkoutBack(*next, skipped, currentPhaseIndex);
    if (behaviour == 2)
        realignToWeekdays();
}

void SequentialSchedule::realignToWeekdays()
{
    const auto weekdays = questionnaire ? getScheduleWeekdays(*questionnaire) : std::nullopt;
    if (!weekdays)
        return;
    auto &list = *workingPhases();
    const int today = localCalendar::weekday(services::nowMs());
    auto &current = list[static_cast<size_t>(currentPhaseIndex)].schedule;
    current = correctScheduleWeekdays(current, *weekdays, currentDayInCurrentPhase, today);
    int64_t weekday = today + static_cast<int64_t>(current.size()) - currentDayInCurrentPhase;
    for (size_t i = static_cast<size_t>(currentPhaseIndex) + 1; i < list.size(); ++i) {
        auto &days = list[i].schedule;
        days = correctScheduleWeekdays(days, *weekdays, 0, static_cast<int>(((weekday % 7) + 7) % 7));
        weekday += static_cast<int64_t>(days.size());
    }
}

void SequentialSchedule::markMissedWorkouts()
{
    auto *list = workingPhases();
    if (!list || currentPhaseIndex < 0 || currentPhaseIndex >= static_cast<int64_t>(list->size()))
        return;
    auto &days = (*list)[static_cast<size_t>(currentPhaseIndex)].schedule;
    for (int64_t i = 0; i < currentDayInCurrentPhase && i < static_cast<int64_t>(days.size()); ++i) {
        ScheduleEntry &day = days[static_cast<size_t>(i)];
        if (isOpenDay(day)) {
            day.isMissed = true;
            day.workoutId = ScheduleEntry::kMissed;
        }
    }
}

void SequentialSchedule::pushWorkoutBack(int64_t index, int64_t count, int64_t phaseIndex)
{
    auto *list = workingPhases();
    if (!list || phaseIndex < 0 || phaseIndex >= static_cast<int64_t>(list->size()) || count <= 0)
        return;
    auto &days = (*list)[static_cast<size_t>(phaseIndex)].schedule;
    const auto at = days.begin() + std::clamp<int64_t>(index, 0, static_cast<int64_t>(days.size()));
    days.insert(at, static_cast<size_t>(count), missedPlaceholder());
}

void SequentialSchedule::repeatSchedule()
{
    const bool repeatable = templatePhases && !templatePhases->empty()
        && !std::all_of(templatePhases->begin(), templatePhases->end(),
                        [](const SchedulePhase &phase) { return phase.id == "skeleton"; })
        && id != kPersonalProgramId;
    if (!repeatable) {
        startNextCycle = true;
        return;
    }
    const int64_t now = services::nowMs();
    startedAt = now;
    if (questionnaire && questionnaire->is_object())
        (*questionnaire)["startingWeekday"] = localCalendar::weekday(now);

    for (auto &phase : *templatePhases)
        for (auto &day : phase.schedule)
            if (day.workoutId || day.finishedAt) {
                day.workoutId.reset();
                day.finishedAt.reset();
            }

    std::vector<SchedulePhase> repeated;
    const auto first = static_cast<size_t>(std::max<int64_t>(repeatAtPhase.value_or(0), 0));
    for (size_t i = first; i < templatePhases->size(); ++i) {
        SchedulePhase &templatePhase = (*templatePhases)[i];
        if (templatePhase.nonRepeating == true)
            continue;
        // The adjustments made during the cycle carry over into the next one.
        if (phases && templatePhase.id) {
            const auto running = std::find_if(phases->begin(), phases->end(), [&](const SchedulePhase &phase) {
                return phase.id == templatePhase.id && phase.abilityConfig;
            });
            if (running != phases->end())
                templatePhase.abilityConfig = AbilityConfigGroup::fromJson(running->abilityConfig->toJson());
        }
        repeated.push_back(SchedulePhase::fromJson(templatePhase.toJson()));
    }
    phases = std::move(repeated);
    scheduleRounds = scheduleRounds.value_or(0) + 1;
    calculateCurrentPhase();
}

} // namespace movara
