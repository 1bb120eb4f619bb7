#include "components/pages/manage-schedule-page/workout-list-content.view-model.h"

#include "components/content-cards/schedule-records.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "utils/locale-date-format.h"

#include <algorithm>

namespace movara {

CompletedWorkoutCardTexts completedWorkoutCardTexts(const WorkoutThread &thread)
{
    CompletedWorkoutCardTexts texts;
    if (!thread.workout)
        return texts;
    const Workout &workout = *thread.workout;
    texts.name = QString::fromStdString(workout.localizedName());
    if (workout.finishedAt)
        texts.finishedText = QDateTime::fromMSecsSinceEpoch(*workout.finishedAt).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    texts.durationText = workoutLogDurationText(workout.startedAt, workout.finishedAt);
    return texts;
}

WorkoutListContentViewModel::WorkoutListContentViewModel(Inputs inputs, OpenWorkoutLog openWorkoutLog, QObject *parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_openWorkoutLog(std::move(openWorkoutLog))
{
    std::erase_if(m_inputs.finishedWorkouts, [](const WorkoutThread &thread) { return !thread.workout; });
}

QString WorkoutListContentViewModel::dateText() const
{
    return formatDateBySkeleton(m_inputs.date.startOfDay(), QStringLiteral("yMMMd"), m_inputs.locale);
}

bool WorkoutListContentViewModel::showRestBlock() const
{
    // Also with finished workouts and no plan: the day was a rest day that was trained on anyway.
    const auto &days = m_inputs.plannedDays;
    return std::none_of(days.begin(), days.end(), [](const ScheduleEntry &day) { return day.routineId.has_value(); });
}

QVariantList WorkoutListContentViewModel::completedWorkouts() const
{
    QVariantList cards;
    for (const WorkoutThread &thread : m_inputs.finishedWorkouts) {
        const CompletedWorkoutCardTexts texts = completedWorkoutCardTexts(thread);
        cards.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(thread.id)},
                                 {QStringLiteral("threadId"), QString::fromStdString(thread.id)},
                                 {QStringLiteral("name"), texts.name},
                                 {QStringLiteral("finishedText"), texts.finishedText},
                                 {QStringLiteral("durationText"), texts.durationText}});
    }
    return cards;
}

QVariantList WorkoutListContentViewModel::routineDays() const
{
    QVariantList days;
    for (const ScheduleEntry &day : m_inputs.plannedDays) {
        if (!day.routineId)
            continue;
        const ScheduleDayRecord record(day);
        days.append(QVariantMap{{QStringLiteral("key"), record.cardKey()},
                                {QStringLiteral("routineId"), record.routineId()},
                                {QStringLiteral("entry"), QVariant::fromValue(record)}});
    }
    return days;
}

void WorkoutListContentViewModel::openWorkout(const QString &threadId)
{
    const auto &threads = m_inputs.finishedWorkouts;
    const auto found = std::find_if(threads.begin(), threads.end(),
                                    [&](const WorkoutThread &thread) { return thread.id == threadId.toStdString(); });
    if (found != threads.end() && m_openWorkoutLog)
        m_openWorkoutLog(*found);
}

} // namespace movara
