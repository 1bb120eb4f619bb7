#pragma once

#include <QFuture>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QDateTime;

namespace movara {

/// The weekly workout streak: how many calendar weeks in a row, up to the current one, the user trained.
/// Weeks are those of ISO 8601 (Monday to Sunday, numbered within the year of their Thursday), taken on the
/// local calendar date.
class WorkoutStreakUtils {
public:
    struct YearWeek {
        int year = 0;
        int week = 0;
        auto operator<=>(const YearWeek &) const = default;
    };
    /// The streak computed from workouts, and the newest workout's creation time (epoch ms).
    using StreakResult = std::pair<int64_t, std::optional<int64_t>>;

    static YearWeek getYearWeek(const QDateTime &localTime);
    /// The week of an instant, on the local calendar.
    static YearWeek weekOf(int64_t epochMs);
    /// The week before: week 1 is preceded by week 52 or 53 of the year before.
    static YearWeek getPreviousWeek(int year, int week);

    /// The streak after a workout finished in the current week.
    static int64_t calculateNewStreak(std::optional<int64_t> lastFinishedWorkout, std::optional<int64_t> weekStreak,
                                      YearWeek currentWeek);
    /// The streak to show now: it holds through the week after the last workout, then drops to 0.
    static int64_t getCurrentStreak(std::optional<int64_t> lastFinishedWorkout, std::optional<int64_t> weekStreak);

    /// Counts the weeks in a row, back from the current one, that hold a workout. createdTimes gives the
    /// creation times of the workouts loaded so far; loadMore loads older ones and yields whether it found any.
    static QFuture<StreakResult> calculateStreakFromWorkouts(std::function<std::vector<int64_t>()> createdTimes,
                                                             std::function<QFuture<bool>()> loadMore);
};

} // namespace movara
