// The hint checks of the program page and the repairs they offer; all work on the page's copy.

#include "blocs/program-page.state.h"

#include "models/questionnaire-weekdays.h"
#include "models/schedule/local-calendar.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

bool hintIsDone(const ScheduleEntry &entry)
{
    return entry.workoutId.has_value();
}

bool hintIsOpenWorkoutDay(const ScheduleEntry &entry)
{
    return entry.routineId && !entry.workoutId && entry.isOffDay != true;
}

/// The split components of a generated day that tell two workouts apart.
std::vector<std::string> hintDistinguishingComponents(const ScheduleEntry &entry)
{
    std::vector<std::string> components;
    const auto found = entry.extras.find("scheduledSplitComponents");
    if (found == entry.extras.end() || !found->is_array())
        return components;
    for (const Json &component : *found)
        if (component.is_string()) {
            const auto &name = component.get_ref<const std::string &>();
            if (name != "core" && name != "mobility" && name != "handstand" && name != "fullbody")
                components.push_back(name);
        }
    return components;
}

std::optional<std::string> hintRoutineNameOf(const ScheduleEntry &entry)
{
    const auto found = entry.extras.find("routineName");
    if (found == entry.extras.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

Json hintEntriesJson(const std::vector<ScheduleEntry> &entries)
{
    Json list = Json::array();
    for (const auto &entry : entries)
        list.push_back(entry.toJson());
    return list;
}

std::optional<size_t> hintPositionOfPhase(const std::vector<SchedulePhase> &phases, const std::optional<std::string> &id)
{
    for (size_t at = 0; at < phases.size(); ++at)
        if (phases[at].id == id)
            return at;
    return std::nullopt;
}

/// Where the upcoming entries of each phase start: from the current day of the current phase (after it when
/// it is done), from the first entry of every later phase. Phases before the current one have none.
std::vector<std::pair<size_t, size_t>> hintUpcomingStarts(const SequentialSchedule &schedule)
{
    std::vector<std::pair<size_t, size_t>> starts;
    const auto *phases = schedule.workingPhases();
    if (!phases || schedule.currentPhaseIndex < 0)
        return starts;
    for (size_t at = static_cast<size_t>(schedule.currentPhaseIndex); at < phases->size(); ++at) {
        if (at != static_cast<size_t>(schedule.currentPhaseIndex)) {
            starts.emplace_back(at, 0);
            continue;
        }
        const auto &entries = (*phases)[at].schedule;
        size_t start = static_cast<size_t>(std::max<int64_t>(schedule.currentDayInCurrentPhase, 0));
        if (start < entries.size() && hintIsDone(entries[start]))
            ++start;
        starts.emplace_back(at, start);
    }
    return starts;
}

} // namespace

bool scheduleDivergesFromWeekdays(const SequentialSchedule &schedule, const std::vector<bool> &weekdays, int todayWeekday)
{
    if (!schedule.isV5OrNewer() || schedule.currentDayInCurrentPhase < 0 || weekdays.size() != 7 || todayWeekday < 1 ||
        todayWeekday > 7)
        return false;
    const auto *phases = schedule.workingPhases();
    if (!phases || schedule.currentPhaseIndex < 0 || schedule.currentPhaseIndex >= static_cast<int64_t>(phases->size()))
        return false;
    size_t current = static_cast<size_t>(schedule.currentDayInCurrentPhase);
    if (current >= (*phases)[static_cast<size_t>(schedule.currentPhaseIndex)].schedule.size())
        return false;
    for (int64_t at = 0; at < schedule.currentPhaseIndex; ++at)
        current += (*phases)[static_cast<size_t>(at)].schedule.size();
    const std::vector<ScheduleEntry> all = schedule.combinedSchedule();
    const size_t end = std::min(all.size(), current + 7);

    std::vector<bool> flags;
    for (size_t k = 0; k < 7; ++k)
        flags.push_back(weekdays[(static_cast<size_t>(todayWeekday) - 1 + k) % 7]);
    const auto selected = static_cast<size_t>(std::count(flags.begin(), flags.end(), true));
    size_t open = 0;
    for (size_t at = current; at < end; ++at)
        open += hintIsOpenWorkoutDay(all[at]) ? 1 : 0;

    for (size_t at = current; at < end; ++at) {
        const ScheduleEntry &entry = all[at];
        const bool flag = flags[at - current];
        if (hintIsOpenWorkoutDay(entry) && !flag)
            return true;
        // With as many workouts as weekdays, every selected weekday must hold one.
        if (open == selected && !entry.routineId && flag)
            return true;
    }
    return false;
}

bool ProgramPageState::divergingLanguage() const
{
    // Without a configured language the App speaks English, as everywhere else.
    const std::string language = m_services.languageCode ? m_services.languageCode() : std::string("en");
    const std::optional<std::string> locale = m_schedule ? m_schedule->locale : std::nullopt;
    log().info("Schedule Locale: " + locale.value_or("null") + ", Config Locale: " + language);
    return locale.value_or("en") != language;
}

QFuture<void> ProgramPageState::reorderScheduleToWeekdays()
{
    QFuture<SchedulePtr> update = updateScheduleAfter([this] {
        if (m_questionnaire && m_questionnaire->is_object())
            (*m_questionnaire)["modifiedSchedule"] = true;
    });
    return thenFor<void>(this, update, [this](const SchedulePtr &) { notifyListeners(); });
}

bool ProgramPageState::manuallyReordered() const
{
    if (!m_schedule || !m_schedule->workingPhases())
        return false;
    const auto &phases = *m_schedule->workingPhases();
    for (const auto &[phase, start] : hintUpcomingStarts(*m_schedule)) {
        const auto &entries = phases[phase].schedule;
        for (size_t at = start; at < entries.size(); ++at) {
            const ScheduleEntry &previous = entries[at == 0 ? 0 : at - 1];
            if (entries[at].dayIndex && previous.dayIndex && *entries[at].dayIndex < *previous.dayIndex)
                return true;
        }
    }
    return false;
}

void ProgramPageState::resetManualReorder()
{
    if (!m_schedule || !m_schedule->workingPhases())
        return;
    auto &phases = *m_schedule->workingPhases();
    for (const auto &[phase, start] : hintUpcomingStarts(*m_schedule)) {
        auto &entries = phases[phase].schedule;
        if (start >= entries.size())
            continue;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(start), entries.end(),
                         [](const ScheduleEntry &a, const ScheduleEntry &b) {
                             if (!b.dayIndex)
                                 return a.dayIndex.has_value();
                             return a.dayIndex && *a.dayIndex < *b.dayIndex;
                         });
    }
    reinitialiseCopy(*m_schedule);
    notifyListeners();
}

bool ProgramPageState::sameNextWorkout() const
{
    if (!m_schedule || !m_schedule->currentPhase())
        return false;
    try {
        if (!m_questionnaire)
            throw std::runtime_error("Questionnaire is null");
        if (hasCustomSplit(*m_questionnaire))
            return false;
        const auto &entries = m_schedule->currentPhase()->schedule;
        const int64_t day = m_schedule->currentDayInCurrentPhase;
        if (day < 0 || day >= static_cast<int64_t>(entries.size()))
            throw std::out_of_range("The current day lies outside its phase");
        const size_t done = hintIsDone(entries[static_cast<size_t>(day)]) ? 1 : 0;
        const size_t split = static_cast<size_t>(day) + done;

        const ScheduleEntry *previous = nullptr;
        for (size_t at = 0; at < split; ++at)
            if (hintIsDone(entries[at]) && entries[at].routineId && entries[at].isOffDay != true)
                previous = &entries[at];
        const ScheduleEntry *next = nullptr;
        for (size_t at = split; at < entries.size() && !next; ++at)
            if (hintIsOpenWorkoutDay(entries[at]))
                next = &entries[at];
        if (!previous || !next)
            return false;
        if (previous->routineId == next->routineId)
            return true;
        const auto previousName = hintRoutineNameOf(*previous);
        if (previousName && previousName == hintRoutineNameOf(*next))
            return true;
        const auto before = hintDistinguishingComponents(*previous);
        const auto after = hintDistinguishingComponents(*next);
        return !after.empty() && after.size() == before.size() &&
               std::all_of(after.begin(), after.end(), [&](const std::string &component) {
                   return std::find(before.begin(), before.end(), component) != before.end();
               });
    } catch (const std::exception &error) {
        log().info(std::string("Error checking same next workout: ") + error.what());
        return false;
    }
}

bool ProgramPageState::scheduleDivergentFromQuestionnaire() const
{
    if (!m_questionnaire || !m_schedule)
        return false;
    try {
        const auto weekdays = getScheduleWeekdays(*m_questionnaire);
        if (!weekdays)
            return false;
        return scheduleDivergesFromWeekdays(*m_schedule, *weekdays, localCalendar::weekday(m_services.nowMs()) + 1);
    } catch (const std::exception &error) {
        log().severe(std::string("Error checking schedule divergence from questionnaire: ") + error.what());
        return false;
    }
}

bool ProgramPageState::checkManualChangesBeforeCurrentDay() const
{
    if (!m_schedule || !m_originalSchedule || !m_schedule->templatePhases || !m_originalSchedule->templatePhases)
        return false;
    const SchedulePhase *current = m_schedule->currentPhase();
    if (!current)
        return false;
    const auto &copied = *m_schedule->templatePhases;
    const auto &reference = *m_originalSchedule->templatePhases;
    const int64_t currentDay = m_schedule->currentDayInCurrentPhase;
    size_t kept = 0;
    for (int64_t at = 0; at < currentDay && at < static_cast<int64_t>(current->schedule.size()); ++at)
        kept += current->schedule[static_cast<size_t>(at)].isMissed == true ? 0 : 1;

    // A phase inserted before the current one moves every day that was already done.
    if (const auto position = hintPositionOfPhase(copied, current->id))
        for (size_t at = 0; at < *position; ++at)
            if (!hintPositionOfPhase(reference, copied[at].id))
                return true;

    const auto currentInReference = hintPositionOfPhase(reference, current->id);
    for (const SchedulePhase &phase : copied) {
        const auto position = hintPositionOfPhase(reference, phase.id);
        if (!position || !currentInReference)
            continue;
        const SchedulePhase &before = reference[*position];
        if (*position < *currentInReference) {
            if (hintEntriesJson(phase.schedule) != hintEntriesJson(before.schedule))
                return true;
        } else if (*position == *currentInReference) {
            for (size_t at = 0; at < kept && at < phase.schedule.size(); ++at)
                if (at < before.schedule.size() && phase.schedule[at].toJson() != before.schedule[at].toJson())
                    return true;
        }
    }
    return false;
}

} // namespace movara
