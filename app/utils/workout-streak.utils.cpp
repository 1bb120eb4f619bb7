#include "utils/workout-streak.utils.h"

#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QPromise>

#include <algorithm>
#include <memory>
#include <set>

namespace movara {

WorkoutStreakUtils::YearWeek WorkoutStreakUtils::getYearWeek(const QDateTime &localTime)
{
    int year = 0;
    const int week = localTime.date().weekNumber(&year);
    return {year, week};
}

WorkoutStreakUtils::YearWeek WorkoutStreakUtils::weekOf(int64_t epochMs)
{
    return getYearWeek(QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime());
}

WorkoutStreakUtils::YearWeek WorkoutStreakUtils::getPreviousWeek(int year, int week)
{
    if (week > 1)
        return {year, week - 1};
    // 28 December always lies in the last week of its year.
    return {year - 1, QDate(year - 1, 12, 28).weekNumber()};
}

int64_t WorkoutStreakUtils::calculateNewStreak(std::optional<int64_t> lastFinishedWorkout,
                                               std::optional<int64_t> weekStreak, YearWeek currentWeek)
{
    if (!lastFinishedWorkout)
        return 1;
    const YearWeek last = weekOf(*lastFinishedWorkout);
    if (last == currentWeek)
        return weekStreak.value_or(1);
    if (weekStreak && last == getPreviousWeek(currentWeek.year, currentWeek.week))
        return *weekStreak + 1;
    return 1;
}

int64_t WorkoutStreakUtils::getCurrentStreak(std::optional<int64_t> lastFinishedWorkout, std::optional<int64_t> weekStreak)
{
    if (!lastFinishedWorkout || !weekStreak)
        return 0;
    const YearWeek now = weekOf(services::nowMs());
    const YearWeek last = weekOf(*lastFinishedWorkout);
    return last == now || last == getPreviousWeek(now.year, now.week) ? *weekStreak : 0;
}

namespace {

/// One count of the streak from workouts; it waits for the loads of older workouts it asks for.
struct StreakCount : std::enable_shared_from_this<StreakCount> {
    using YearWeek = WorkoutStreakUtils::YearWeek;

    std::function<std::vector<int64_t>()> createdTimes;
    std::function<QFuture<bool>()> loadMore;
    std::shared_ptr<QPromise<WorkoutStreakUtils::StreakResult>> promise;
    std::optional<int64_t> newest;
    std::set<YearWeek> weeks;
    YearWeek oldest;
    YearWeek candidate;
    int64_t count = 0;

    void finish(int64_t streak, std::optional<int64_t> newestTime)
    {
        promise->addResult(WorkoutStreakUtils::StreakResult{streak, newestTime});
        promise->finish();
    }

    void collectWeeks()
    {
        weeks.clear();
        for (const int64_t created : createdTimes())
            weeks.insert(WorkoutStreakUtils::weekOf(created));
        if (!weeks.empty())
            oldest = *weeks.begin();
    }

    /// Runs load-more; continues with whether it loaded anything, or ends the count on a failure.
    void loadThen(std::function<void(bool)> next)
    {
        auto self = shared_from_this();
        whenDone(continuationAnchor(), loadMore(), [next](bool loaded) { next(loaded); },
                 [self](const std::exception &) {
                     self->promise->setException(std::current_exception());
                     self->promise->finish();
                 });
    }

    void start()
    {
        if (!createdTimes().empty())
            return begin();
        auto self = shared_from_this();
        loadThen([self](bool loaded) {
            if (!loaded || self->createdTimes().empty())
                return self->finish(0, std::nullopt);
            self->begin();
        });
    }

    void begin()
    {
        const auto times = createdTimes();
        newest = *std::max_element(times.begin(), times.end());
        collectWeeks();
        candidate = WorkoutStreakUtils::weekOf(services::nowMs());
        step();
    }

    void countAndMoveOn()
    {
        ++count;
        candidate = WorkoutStreakUtils::getPreviousWeek(candidate.year, candidate.week);
    }

    void step()
    {
        while (weeks.count(candidate))
            countAndMoveOn();
        if (!(candidate < oldest))
            return finish(count, newest);
        // The loaded workouts do not reach back this far: load older ones and look again, as often as it
        // takes, since one short page may still end after the candidate week.
        auto self = shared_from_this();
        loadThen([self](bool loaded) {
            if (!loaded)
                return self->finish(self->count, self->newest);
            self->collectWeeks();
            self->step();
        });
    }
};

} // namespace

QFuture<WorkoutStreakUtils::StreakResult>
WorkoutStreakUtils::calculateStreakFromWorkouts(std::function<std::vector<int64_t>()> createdTimes,
                                                std::function<QFuture<bool>()> loadMore)
{
    auto count = std::make_shared<StreakCount>();
    count->createdTimes = std::move(createdTimes);
    count->loadMore = std::move(loadMore);
    count->promise = std::make_shared<QPromise<StreakResult>>();
    count->promise->start();
    QFuture<StreakResult> result = count->promise->future();
    count->start();
    return result;
}

} // namespace movara
