#pragma once

#include "components/shared/exercises/exercise-handle.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

class BaseExercisePlayer;
class ExercisePlayer;
class WorkoutPlayer;

/// The panel that tells the user the page on view is not the exercise in play: either the viewed exercise
/// comes next and can start at once (the continue strip), or the page is only a preview.
class NotCurrentDisclaimerLook {
    Q_GADGET
    QML_VALUE_TYPE(notCurrentDisclaimerLook)
    /// Nothing is shown while no exercise is current.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    Q_PROPERTY(bool continues MEMBER continues CONSTANT)
    /// "Continuing with <preset> after current rest".
    Q_PROPERTY(QString continueText MEMBER continueText CONSTANT)
    /// "Current Exercise: <name>".
    Q_PROPERTY(QString currentExerciseText MEMBER currentExerciseText CONSTANT)
public:
    bool shown = false;
    bool continues = false;
    QString continueText;
    QString currentExerciseText;

    bool operator==(const NotCurrentDisclaimerLook &) const = default;
};

/// The disclaimer for the base player of the page on view, as the workout stands now.
NotCurrentDisclaimerLook notCurrentDisclaimer(BaseExercisePlayer *viewed, WorkoutPlayer &workoutPlayer);

/// What the up-next panels show of the exercise that runs the next set.
class NextExercisePreviewLook {
    Q_GADGET
    QML_VALUE_TYPE(nextExercisePreviewLook)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    /// A copy of the next base exercise, for the card header.
    Q_PROPERTY(movara::ExerciseHandle exercise MEMBER exercise CONSTANT)
    /// The set count, or undefined.
    Q_PROPERTY(QVariant setCount MEMBER setCount CONSTANT)
    /// The page that shows it, -1 when it has none; "View" needs one.
    Q_PROPERTY(int pageIndex MEMBER pageIndex CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl CONSTANT)
public:
    bool shown = false;
    ExerciseHandle exercise;
    QVariant setCount;
    int pageIndex = -1;
    QString thumbnailUrl;

    bool operator==(const NextExercisePreviewLook &) const = default;
};

NextExercisePreviewLook nextExercisePreview(ExercisePlayer *next);

} // namespace movara
