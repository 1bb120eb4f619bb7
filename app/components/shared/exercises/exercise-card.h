#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// The set count an exercise card shows: the overwrite or the planned sets (the logged sets, a left and
/// right pair counted once) of a base kind, a superset's rounds (1 when it has none; an overwrite does not
/// apply), and none for an alternatives group.
std::optional<int64_t> getSetCount(ExerciseRoutine &exercise, std::optional<int64_t> setCountOverwrite = {});
std::optional<int64_t> getSetCount(ExerciseWorkout &exercise, std::optional<int64_t> setCountOverwrite = {});

/// "1 Alternative", "3 Alternatives" for a group of the given size; the exercise shown is not counted.
std::string alternativesLine(int64_t groupSize);

/// An exercise's name line: its main and second name and its badge.
class ExerciseTitleLook {
    Q_GADGET
    QML_VALUE_TYPE(exerciseTitleLook)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// Empty when there is none.
    Q_PROPERTY(QString secondName MEMBER secondName CONSTANT)
    /// "": no badge; "text": the plain badge text; "help": the label opens its help text.
    Q_PROPERTY(QString badgeKind MEMBER badgeKind CONSTANT)
    Q_PROPERTY(QString badgeLabel MEMBER badgeLabel CONSTANT)
    Q_PROPERTY(QString helpTitle MEMBER helpTitle CONSTANT)
    Q_PROPERTY(QString helpText MEMBER helpText CONSTANT)
    /// A second line holds the second name and the badge.
    Q_PROPERTY(bool twoLines READ twoLines CONSTANT)
public:
    QString name;
    QString secondName;
    QString badgeKind;
    QString badgeLabel;
    QString helpTitle;
    QString helpText;

    bool twoLines() const { return !secondName.isEmpty() || !badgeKind.isEmpty(); }
    /// The largest size the main name shrinks from.
    static int maxFontSize(bool twoLines, bool compact, bool large);

    bool operator==(const ExerciseTitleLook &) const = default;
};

ExerciseTitleLook exerciseTitle(ExerciseRoutine &exercise);
ExerciseTitleLook exerciseTitle(ExerciseWorkout &exercise);

/// Everything an exercise card shows besides its chips, ready to lay out.
class ExerciseCardLook {
    Q_GADGET
    QML_VALUE_TYPE(exerciseCardLook)
    Q_PROPERTY(bool hasSetCount MEMBER hasSetCount CONSTANT)
    Q_PROPERTY(int setCount MEMBER setCount CONSTANT)
    Q_PROPERTY(movara::ExerciseTitleLook title MEMBER title CONSTANT)
    /// Empty without an alternatives group.
    Q_PROPERTY(QString alternativesLine MEMBER alternativesLine CONSTANT)
    /// A lock before the title: the exercise is not included yet.
    Q_PROPERTY(bool showLock MEMBER showLock CONSTANT)
    /// Empty when the exercise has no note to show.
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(bool showTutor MEMBER showTutor CONSTANT)
    /// The shown preset's animated preview, and the tag of its picture.
    Q_PROPERTY(QString previewUrl MEMBER previewUrl CONSTANT)
    Q_PROPERTY(QString heroTag MEMBER heroTag CONSTANT)
public:
    bool hasSetCount = false;
    int setCount = 0;
    ExerciseTitleLook title;
    QString alternativesLine;
    bool showLock = false;
    QString note;
    bool showTutor = false;
    QString previewUrl;
    QString heroTag;

    bool operator==(const ExerciseCardLook &) const = default;
};

/// `alternativesGroupSize` is the size of the group the exercise belongs to, when it belongs to one.
ExerciseCardLook exerciseCard(ExerciseRoutine &exercise, std::optional<int64_t> setCountOverwrite = {},
                              std::optional<int64_t> alternativesGroupSize = {});
ExerciseCardLook exerciseCard(ExerciseWorkout &exercise, std::optional<int64_t> setCountOverwrite = {},
                              std::optional<int64_t> alternativesGroupSize = {});

/// The set counter's text: the count ("-" without one) and the suffix.
QString setCounterText(std::optional<int64_t> count, const QString &suffix);
/// The counter's font size: an absent count counts as 0.
int setCounterFontSize(std::optional<int64_t> count, bool large);

/// The tag under which every view shows a preset's picture: "exercise_preview_" and its id.
QString heroTagFor(const std::string &presetId);

} // namespace movara
