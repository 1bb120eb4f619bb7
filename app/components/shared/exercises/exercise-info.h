#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// "Rest as needed" for a negative rest, else "MM:SS" (0 gives 00:00).
std::string getRestString(int64_t rest);
/// A seconds goal: the number below a minute, else "MM:SS", then " Sec.".
std::string secGoalString(int64_t goal);

/// One entry of an exercise's info row, ready to lay out.
class InfoChip {
    Q_GADGET
    QML_VALUE_TYPE(infoChip)
    /// "chip": an outlined pill; "text": a plain text; "dot": the separator between compact entries.
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    /// A Material icon name; empty for none.
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    /// The theme token of the fill: "background05", "primaryAccent" or "success".
    Q_PROPERTY(QString fill MEMBER fill CONSTANT)
    /// The theme text style: "bodySmall" or "labelSmall".
    Q_PROPERTY(QString textStyle MEMBER textStyle CONSTANT)
    /// 0 keeps the style's own size.
    Q_PROPERTY(int fontSize MEMBER fontSize CONSTANT)
    /// A tap opens the explanation of the exercise's prescription.
    Q_PROPERTY(bool tappable MEMBER tappable CONSTANT)
public:
    QString kind;
    QString text;
    QString icon;
    QString fill;
    QString textStyle;
    int fontSize = 0;
    bool tappable = false;

    bool operator==(const InfoChip &) const = default;
};

/// What the info row of a slot shows; named like the view's fields.
struct ExerciseInfoOptions {
    /// Replaces the exercise's own behaviour.
    std::optional<ExerciseBehavior> behavior;
    bool compact = false;
    bool insertSeparators = false;
    bool inverseForegroundColor = false;
    std::optional<int64_t> setCount;
    bool showRest = true;
    bool showSetCount = true;
};

/// The info chips of an exercise slot: sets done and planned, the prescription or goal, the rest or EMOM
/// interval, and a warm-up block's content.
class ExerciseInfoWrap {
public:
    /// Without a slot only what the options give is shown.
    static std::vector<InfoChip> buildItems(ExerciseRoutine *slot, const ExerciseInfoOptions &options = {});
    static std::vector<InfoChip> buildItems(ExerciseWorkout *slot, const ExerciseInfoOptions &options = {});
};

} // namespace movara
