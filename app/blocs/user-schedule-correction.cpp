#include "blocs/user-schedule-correction.h"

#include "utils/logging.h"

#include <QDateTime>

#include <algorithm>
#include <optional>

namespace movara {

namespace {

constexpr int64_t kDayMs = 86'400'000;

bool isOpen(const UserScheduleDay &day)
{
    return day.routineId && day.done != true;
}

} // namespace

bool correctUserSchedule(User &user, int64_t nowMs)
{
    if (!user.userSchedule || user.userSchedule->empty())
        return false;
    std::vector<UserScheduleDay> &plan = *user.userSchedule;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    const int64_t today = now.date().dayOfWeek() - 1;
    const auto dateOfPosition = [&](int64_t position) { return nowMs + (position - today) * kDayMs; };
    const auto isPast = [&](const UserScheduleDay &day) {
        return day.plannedForDate < nowMs && QDateTime::fromMSecsSinceEpoch(day.plannedForDate).date() != now.date();
    };

    bool changed = false;
    if (std::none_of(plan.begin(), plan.end(), isOpen) && isPast(plan.back())) {
        log().info("RESTART SCHEDULE");
        for (std::size_t position = 0; position < plan.size(); ++position) {
            plan[position].plannedForDate = dateOfPosition(int64_t(position));
            plan[position].done.reset();
            plan[position].isSkipped.reset();
        }
        changed = true;
    }

    const auto firstOpen = std::find_if(plan.begin(), plan.end(), isOpen);
    if (firstOpen != plan.end() && user.reschedulesOnMissed() && isPast(*firstOpen)) {
        const int64_t upcoming = firstOpen - plan.begin();
        const int64_t count = int64_t(plan.size());
        const int64_t shift = ((today - upcoming) % 7 + 7) % 7;
        log().info("Detected missed day " + std::to_string(shift) + "! upcoming: " + std::to_string(upcoming) +
                   " weekday: " + std::to_string(today));
        std::vector<UserScheduleDay> shifted(plan.size());
        for (int64_t position = 0; position < count; ++position) {
            const int64_t target = ((shift + position) % count + count) % count;
            UserScheduleDay &day = shifted[std::size_t(target)];
            day.routineId = plan[std::size_t(position)].routineId;
            day.done = false;
            day.isSkipped = false;
            day.plannedForDate = dateOfPosition(target);
        }
        for (int64_t position = 0; position < std::min(today, count); ++position) {
            shifted[std::size_t(position)].done = true;
            shifted[std::size_t(position)].isSkipped = true;
        }
        plan = std::move(shifted);
        changed = true;
    }
    return changed;
}

} // namespace movara
