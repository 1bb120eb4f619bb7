#include "components/pages/manage-schedule-page/week-controls.h"

#include "models/unique-id.h"

namespace movara {

std::vector<ScheduleEntry> weekControls::newWeek()
{
    // The default day carries a fresh day id and nothing else.
    return std::vector<ScheduleEntry>(7);
}

std::vector<ScheduleEntry> copyLastWeekEntries(const std::vector<ScheduleEntry> &days)
{
    std::vector<ScheduleEntry> copies;
    const size_t first = days.size() >= 7 ? days.size() - 7 : 0;
    for (size_t index = first; index < days.size(); ++index) {
        ScheduleEntry copy = ScheduleEntry::fromJson(days[index].toJson());
        copy.isMissed = false;
        copy.workoutId.reset();
        copy.finishedAt.reset();
        copy.dayId = generateUniqueId();
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace movara
