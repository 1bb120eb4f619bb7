#include "components/pages/statistics-page/activity-timeline.rules.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/locale-date-format.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace movara::statistics::timeline {

namespace {

QString rounded(double value, const char *unit)
{
    return QString::number(int64_t(std::round(value))) + QLatin1String(unit);
}

QString mistakesText(std::size_t count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" mistake") : QStringLiteral(" mistakes"));
}

std::size_t mistakeCount(const ExerciseSet &set)
{
    return set.classifiedMistakes ? set.classifiedMistakes->size() : 0;
}

} // namespace

QString relativeTimeText(int64_t nowMs, int64_t timeMs)
{
    const double seconds = double(nowMs - timeMs) / 1000;
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    QString phrase;
    if (seconds < 45)
        phrase = QStringLiteral("a moment");
    else if (seconds < 90)
        phrase = QStringLiteral("a minute");
    else if (minutes < 45)
        phrase = rounded(minutes, " minutes");
    else if (minutes < 90)
        phrase = QStringLiteral("about an hour");
    else if (hours < 24)
        phrase = rounded(hours, " hours");
    else if (hours < 48)
        phrase = QStringLiteral("a day");
    else if (days < 30)
        phrase = rounded(days, " days");
    else if (days < 60)
        phrase = QStringLiteral("about a month");
    else if (days < 365)
        phrase = rounded(days / 30, " months");
    else if (days / 365 < 2)
        phrase = QStringLiteral("about a year");
    else
        phrase = rounded(days / 365, " years");
    return phrase + QStringLiteral(" ago");
}

HeaderLines headerRow(const QString &timeText, const std::optional<QString> &title, const std::optional<QString> &duration,
                      const std::optional<QString> &typeLabel)
{
    HeaderLines lines;
    const bool ownTitle = title && !title->isEmpty();
    lines.title = ownTitle ? *title : typeLabel.value_or(QString());
    lines.subtitle = timeText;
    if (duration)
        lines.subtitle += QString::fromUtf16(kSeparator) + *duration;
    if (ownTitle && typeLabel)
        lines.label = *typeLabel;
    return lines;
}

std::optional<QString> workoutDurationText(const Workout &workout)
{
    const std::optional<int64_t> ms = workout.durationInMs();
    if (!ms || *ms < 1)
        return std::nullopt;
    return QString::fromStdString(secondsToHHMM(*ms / 1000));
}

bool carriesRecording(const ExerciseSet &set)
{
    if (!set.attachment)
        return false;
    const FileAttachment &attachment = *set.attachment;
    return attachment.hasLocalFile() || attachment.fileUrl || (attachment.requiresAuth.value_or(false) && attachment.videoId);
}

std::vector<RecordingItem> collectRecordings(Workout &workout)
{
    std::vector<RecordingItem> items;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        for (ExerciseSet &set : exercise->sets) {
            if (carriesRecording(set))
                items.push_back({exercise, &set});
        }
    }
    return items;
}

std::optional<QString> statsLine(const ExerciseSet &set)
{
    QStringList parts;
    if (set.reps)
        parts << QString::number(int64_t(*set.reps)) + QStringLiteral(" reps");
    if (const std::size_t mistakes = mistakeCount(set); mistakes > 0)
        parts << mistakesText(mistakes);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString submissionSubtitle(const QString &exerciseName, const ExerciseSet &set)
{
    QStringList parts{exerciseName};
    if (set.reps)
        parts << QString::number(int64_t(*set.reps)) + QStringLiteral(" reps");
    if (const std::size_t mistakes = mistakeCount(set); mistakes > 0)
        parts << mistakesText(mistakes) + QStringLiteral(" detected");
    return parts.join(QStringLiteral(" \u00b7 "));
}

bool showsUnreadDot(const ExerciseSet &set, const BaseExerciseWorkout &exercise, const std::optional<std::string> &signedInUid)
{
    return set.submissionClosed.value_or(false) && !set.feedbackSeenAt && signedInUid && exercise.createdBy == signedInUid;
}

const ExerciseSet *shownSet(const BaseExerciseWorkout &exercise)
{
    for (const ExerciseSet &set : exercise.sets) {
        if (set.attachment)
            return &set;
    }
    return exercise.sets.empty() ? nullptr : &exercise.sets.front();
}

MediaStripLayout packMediaStrip(double contentWidth, int tiles)
{
    MediaStripLayout layout;
    if (tiles <= 0)
        return layout;
    constexpr double kTile = 146;
    const int perRow = std::clamp(int(std::floor(contentWidth / kTile)), 1, tiles);
    layout.firstRow = perRow;
    if (2 * perRow >= tiles) {
        layout.secondRow = tiles - perRow;
        return layout;
    }
    layout.secondRow = std::clamp(int(std::floor((contentWidth - 36) / kTile)), 1, perRow);
    layout.hidden = tiles - layout.firstRow - layout.secondRow;
    return layout;
}

DayGroups groupByLocalDay(const std::vector<int64_t> &timestamps, const QTimeZone &zone)
{
    DayGroups groups;
    // The day of the timestamp before, as [start, end) in epoch milliseconds, and its list.
    int64_t start = 0, end = 0;
    std::vector<std::size_t> *list = nullptr;
    for (std::size_t i = 0; i < timestamps.size(); ++i) {
        const int64_t at = timestamps[i];
        if (!list || at < start || at >= end) {
            const QDate day = QDateTime::fromMSecsSinceEpoch(at, zone).date();
            start = day.startOfDay(zone).toMSecsSinceEpoch();
            end = day.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
            list = &groups[day];
        }
        list->push_back(i);
    }
    return groups;
}

QString selectedDateText(QDate selected, QDate today, const QLocale &locale)
{
    if (selected == today)
        return currentTree().statistics()->activityTimeline()->today();
    // Calendar days, not 24 hours before today's midnight, which misses on the day after a clock change.
    if (selected == today.addDays(-1))
        return currentTree().statistics()->activityTimeline()->yesterday();
    return formatDateBySkeleton(QDateTime(selected, QTime(12, 0), QTimeZone::utc()), QStringLiteral("yMMMd"), locale);
}

} // namespace movara::statistics::timeline
