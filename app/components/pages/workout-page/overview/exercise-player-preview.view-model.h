#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "components/shared/exercises/exercise-handle.h"
#include "players/base-exercise.player.a.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

class AlternativesExercisePlayer;
class ExercisePlayer;
class WorkoutPlayer;

/// The overview tile of one exercise player, by its exact kind: a base exercise, a warm-up block, another
/// superset (with a tile per member), or the selected alternative of a group (which then knows the group).
/// A tap reports the tile's page index and the base player to open.
class ExercisePlayerPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout overview")
    /// "base", "warmup", "superset", or "missing" for a kind without a tile.
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise NOTIFY changed)
    /// The set count of the header, or undefined.
    Q_PROPERTY(QVariant setCount READ setCount NOTIFY changed)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY changed)
    Q_PROPERTY(bool isOptional READ isOptional NOTIFY changed)
    Q_PROPERTY(bool isIncluded READ isIncluded NOTIFY changed)
    /// The tile's fill token: "background05" (excluded), "primaryAccent" (current base), "foreground"
    /// (current block), or "" for none.
    Q_PROPERTY(QString fill READ fill NOTIFY changed)
    Q_PROPERTY(bool hasTutor READ hasTutor NOTIFY changed)
    /// "2 Alternatives" under a block that is one of a group's alternatives; else empty.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    /// The superset's name.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    /// The member tiles of a superset.
    Q_PROPERTY(QList<QObject *> members READ members CONSTANT)
public:
    ExercisePlayerPreviewViewModel(ExercisePlayer &player, WorkoutPlayer &workoutPlayer, int index,
                                   AlternativesExercisePlayer *alternatives = nullptr, QObject *parent = nullptr);

    QString kind() const { return m_kind; }
    int index() const { return m_index; }
    ExerciseHandle exercise() const;
    QVariant setCount() const;
    bool isCurrent() const;
    bool isOptional() const;
    bool isIncluded() const;
    QString fill() const;
    bool hasTutor() const;
    QString subtitle() const;
    QString name() const;
    QList<QObject *> members() const { return m_members; }

    /// The player a tap opens: the base exercise, or the first member's base player of a block.
    BaseExercisePlayer *tapTarget() const;

    Q_INVOKABLE void tap();
    /// The preset page of a base exercise with a preset; a level opens its parent preset at itself.
    Q_INVOKABLE void openTutor();
    /// Includes an optional exercise, or leaves it out again.
    Q_INVOKABLE void toggleIncluded();

signals:
    void changed();
    void tapped(int index, movara::BaseExercisePlayer *player);
    void tutorRequested(const movara::navigation::PresetTarget &target);
    /// The tile asks the list to bring it to the top of the view.
    void scrollIntoView();

private:
    void onWorkoutChanged();

    QPointer<ExercisePlayer> m_player;
    QPointer<WorkoutPlayer> m_workoutPlayer;
    QPointer<AlternativesExercisePlayer> m_alternatives;
    int m_index;
    QString m_kind;
    QList<QObject *> m_members;
    bool m_scrolledToCurrent = false;
};

} // namespace movara
