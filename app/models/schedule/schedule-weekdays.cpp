#include "models/schedule/sequential-schedule.model.h"

#include "models/services/model-services.h"

#include <exception>

namespace movara {

namespace {

constexpr size_t kDaysPerWeek = 7;

bool isTrainingSlot(const std::vector<bool> &flags, size_t slot)
{
    return slot < flags.size() && flags[slot];
}

/// Seven days: each training weekday takes the next workout day, every other weekday the next rest day; a
/// slot whose kind has run out gets a new empty day, and days left over are dropped.
std::vector<ScheduleEntry> reorderScheduleWeek(const std::vector<ScheduleEntry> &week, const std::vector<bool> &flags)
{
    std::vector<const ScheduleEntry *> workouts;
    std::vector<const ScheduleEntry *> rests;
    for (const auto &day : week)
        (day.isWorkoutDay() ? workouts : rests).push_back(&day);
    size_t nextWorkout = 0;
    size_t nextRest = 0;
    std::vector<ScheduleEntry> out;
    for (size_t slot = 0; slot < kDaysPerWeek; ++slot) {
        try {
            const bool training = isTrainingSlot(flags, slot);
            auto &pool = training ? workouts : rests;
            size_t &next = training ? nextWorkout : nextRest;
            out.push_back(next < pool.size() ? *pool[next++] : ScheduleEntry());
        } catch (const std::exception &error) {
            services::logSevere(std::string("Error reordering schedule week: ") + error.what(), error.what());
        }
    }
    return out;
}

} // namespace

std::vector<ScheduleEntry> correctScheduleWeekdays(const std::vector<ScheduleEntry> &days,
                                                   const std::vector<bool> &weekdays, int64_t first, int startWeekday)
{
    if (first < 0 || first >= static_cast<int64_t>(days.size()))
        return days;
    std::vector<bool> rotated;
    for (size_t k = 0; k < kDaysPerWeek; ++k)
        rotated.push_back(isTrainingSlot(weekdays, (static_cast<size_t>(startWeekday) + k) % kDaysPerWeek));

    const auto firstIndex = static_cast<size_t>(first);
    std::vector<ScheduleEntry> out(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(firstIndex));
    for (size_t start = firstIndex; start < days.size(); start += kDaysPerWeek) {
        const size_t end = std::min(start + kDaysPerWeek, days.size());
        const std::vector<ScheduleEntry> week(days.begin() + static_cast<std::ptrdiff_t>(start),
                                              days.begin() + static_cast<std::ptrdiff_t>(end));
        for (auto &day : reorderScheduleWeek(week, rotated))
            out.push_back(std::move(day));
    }
    while (out.size() > firstIndex) {
        const size_t slot = (out.size() - firstIndex - 1) % kDaysPerWeek;
        if (!rotated[slot] || out.back().isWorkoutDay())
            break;
        out.pop_back();
    }
    return out;
}

} // namespace movara
