#pragma once

#include <QDate>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLocale;
class QTimeZone;

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class Workout;

// What the activity timeline and its calendar compute for their rows: the relative times, the header lines,
// the recordings of a workout and their texts, the packing of the media strip, the days of the entries and
// the text of the selected day.
namespace statistics::timeline {

/// Between the parts of a row's second line.
inline constexpr const char16_t *kSeparator = u"  \u00b7  ";

/// How long ago the time was, in fixed English ("a moment ago", "5 minutes ago", "about a year ago").
QString relativeTimeText(int64_t nowMs, int64_t timeMs);

/// The two lines of a row's header.
struct HeaderLines {
    /// Empty: the row has no title line.
    QString title;
    /// The relative time and the duration.
    QString subtitle;
    /// Shown in italics after the subtitle; empty when the type label is the title or there is none.
    QString label;
};
HeaderLines headerRow(const QString &timeText, const std::optional<QString> &title, const std::optional<QString> &duration,
                      const std::optional<QString> &typeLabel);

/// The duration of a workout as a row shows it; none when it has none or below a millisecond.
std::optional<QString> workoutDurationText(const Workout &workout);

/// A set of a workout's exercise that carries a recording.
struct RecordingItem {
    BaseExerciseWorkout *exercise = nullptr;
    ExerciseSet *set = nullptr;
};
/// The set's attachment has a local file, an address, or a private video of the video library.
bool carriesRecording(const ExerciseSet &set);
/// The recordings of the workout's exercises in effect, in exercise and set order.
std::vector<RecordingItem> collectRecordings(Workout &workout);

/// "8 reps · 1 mistake"; none without reps and mistakes.
std::optional<QString> statsLine(const ExerciseSet &set);
/// "Push-up · 8 reps · 1 mistake detected".
QString submissionSubtitle(const QString &exerciseName, const ExerciseSet &set);
/// A closed submission whose feedback its author, the signed-in user, has not seen.
bool showsUnreadDot(const ExerciseSet &set, const BaseExerciseWorkout &exercise,
                    const std::optional<std::string> &signedInUid);
/// The set an orphan recording row shows: the first with an attachment, else the first; none without sets.
const ExerciseSet *shownSet(const BaseExerciseWorkout &exercise);

/// How many tiles of a media strip each of its two rows shows, and how many stay unshown.
struct MediaStripLayout {
    int firstRow = 0;
    int secondRow = 0;
    int hidden = 0;
};
/// A tile is 140 pixels wide with a 6 pixel gap; the second row keeps 36 pixels for the count.
MediaStripLayout packMediaStrip(double contentWidth, int tiles);

/// The entries of each local day: the indices of the timestamps, in their order.
using DayGroups = std::map<QDate, std::vector<std::size_t>>;
/// Neighbouring timestamps mostly fall on one day, whose bounds are then reused instead of converting
/// each timestamp.
DayGroups groupByLocalDay(const std::vector<int64_t> &timestamps, const QTimeZone &zone);

/// "Today", "Yesterday" (the calendar day before today) or the date in the locale's "yMMMd" form.
QString selectedDateText(QDate selected, QDate today, const QLocale &locale);

} // namespace statistics::timeline
} // namespace movara
