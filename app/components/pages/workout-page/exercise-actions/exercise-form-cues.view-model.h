#pragma once

#include "auto_router/navigation-shortcuts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;

/// What the form-cue card of an exercise shows.
struct ExerciseFormCuesLook {
    /// The cues of the selected progression when it has any, else the exercise's own; with the audio of the
    /// same source.
    QString cues;
    QString audioUrl;
    QStringList primary;
    QStringList secondary;
    QStringList primaryStretched;
    QStringList secondaryStretched;

    bool hasCues() const { return !cues.isEmpty(); }
    bool hasMuscles() const
    {
        return !primary.isEmpty() || !secondary.isEmpty() || !primaryStretched.isEmpty() || !secondaryStretched.isEmpty();
    }
    /// Without cues and muscles there is no card, whatever mistakes the exercise lists.
    bool isShown() const { return hasCues() || hasMuscles(); }
};

ExerciseFormCuesLook exerciseFormCues(BaseExerciseWorkout &exercise);

/// The card that explains how to perform the running exercise: cues, common mistakes, muscles, the spoken
/// cues and the way to the exercise's page.
class ExerciseFormCuesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString cues READ cues NOTIFY changed)
    Q_PROPERTY(QString audioUrl READ audioUrl NOTIFY changed)
    /// In their stored form, for the mistakes list.
    Q_PROPERTY(QVariantList mistakes READ mistakes NOTIFY changed)
    Q_PROPERTY(bool hasMuscles READ hasMuscles NOTIFY changed)
    Q_PROPERTY(QStringList primaryMuscleGroups READ primaryMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups NOTIFY changed)
public:
    ExerciseFormCuesViewModel(BaseExercisePlayer &player,
                              std::function<void(const navigation::PresetTarget &)> openPresetPage,
                              QObject *parent = nullptr);

    bool isShown() const { return look().isShown(); }
    QString cues() const { return look().cues; }
    QString audioUrl() const { return look().audioUrl; }
    QVariantList mistakes() const;
    bool hasMuscles() const { return look().hasMuscles(); }
    QStringList primaryMuscleGroups() const { return look().primary; }
    QStringList secondaryMuscleGroups() const { return look().secondary; }
    QStringList primaryStretchedMuscleGroups() const { return look().primaryStretched; }
    QStringList secondaryStretchedMuscleGroups() const { return look().secondaryStretched; }

    /// "Learn more...": the exercise's preset page with the workout's controls over it.
    Q_INVOKABLE void learnMore();

signals:
    void changed();

private:
    ExerciseFormCuesLook look() const;

    QPointer<BaseExercisePlayer> m_player;
    std::function<void(const navigation::PresetTarget &)> m_openPresetPage;
};

} // namespace movara
