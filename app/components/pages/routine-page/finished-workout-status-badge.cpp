#include "components/pages/routine-page/finished-workout-status-badge.h"

#include "models/services/model-services.h"
#include "utils/utils.h"

namespace movara {

namespace {

QString statusBadgeText(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

FinishedWorkoutStatusBadge FinishedWorkoutStatusBadge::of(const std::optional<ScheduleEntry> &entry)
{
    FinishedWorkoutStatusBadge badge;
    if (!entry)
        return badge;
    // A day stored with the missed marker but without the flag is still a missed day: taken as finished, its
    // tap would open the log of a workout named "missed".
    const bool missed = entry->isMissed == true || entry->workoutId == std::optional<std::string>(ScheduleEntry::kMissed);
    if (missed) {
        badge.kind = Missed;
        badge.title = statusBadgeText("routine.workoutMissed");
        badge.helpTitle = statusBadgeText("program.missedWorkoutBehavior.missedWorkoutInfoTitle");
        badge.helpText = statusBadgeText("program.missedWorkoutBehavior.missedWorkoutInfoMessage");
        badge.markCompletedText = statusBadgeText("routine.workoutMissedMarkCompleted");
        return badge;
    }
    if (!entry->workoutId)
        return badge;
    if (*entry->workoutId == ScheduleEntry::kReset) {
        badge.kind = Skipped;
        badge.title = statusBadgeText("routine.workoutSkipped");
        return badge;
    }
    badge.kind = Finished;
    badge.title = statusBadgeText("routine.workoutFinished");
    badge.opensLog = true;
    badge.workoutId = QString::fromStdString(*entry->workoutId);
    if (entry->finishedAt)
        badge.dateLine = dateToDateString(QDateTime::fromMSecsSinceEpoch(*entry->finishedAt)) + QStringLiteral(" - ") +
                         statusBadgeText("routine.viewLogs");
    return badge;
}

} // namespace movara
