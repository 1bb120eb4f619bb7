#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What ExerciseVideoItem shows of a catalogue exercise: its attachment, or else its preview.
class ExerciseVideoLook {
    Q_GADGET
    QML_VALUE_TYPE(exerciseVideoLook)
    Q_PROPERTY(bool fromAttachment MEMBER fromAttachment CONSTANT)
    /// The attachment's JSON form, for the attachment media item; empty without one.
    Q_PROPERTY(QVariantMap attachment MEMBER attachment CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl CONSTANT)
    /// A tutorial plays in the player with controls.
    Q_PROPERTY(bool isTutorial MEMBER isTutorial CONSTANT)
public:
    bool fromAttachment = false;
    QVariantMap attachment;
    QString url;
    QString type;
    QString thumbnailUrl;
    bool isTutorial = false;

    /// The attachment's own type comes first, then the preset's preview type.
    static ExerciseVideoLook of(const ExercisePreset &preset);

    bool operator==(const ExerciseVideoLook &) const = default;
};

} // namespace movara
