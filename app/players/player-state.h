#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

/// The play state of one top-level exercise, shared by every player under it: whether it plays, rests or
/// runs a set, and the phase shown. Setting a field announces nothing; the players publish once a step
/// is complete, on stateChanged.
class PlayerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player state belongs to its exercise player.")
    Q_PROPERTY(bool isResting READ isResting NOTIFY stateChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY stateChanged)
    Q_PROPERTY(bool isSetRunning READ isSetRunning NOTIFY stateChanged)
public:
    explicit PlayerState(QObject *parent = nullptr) : QObject(parent) {}

    /// From the start of a rest until the next start of a set.
    bool isResting() const { return m_isResting; }
    void setResting(bool value) { m_isResting = value; }
    /// Whether the player's timer runs.
    bool isPlaying() const { return m_isPlaying; }
    void setPlaying(bool value) { m_isPlaying = value; }
    /// Whether the current set has been started.
    bool isSetRunning() const { return m_isSetRunning; }
    void setSetRunning(bool value) { m_isSetRunning = value; }
    /// The phase of the exercise in play; none before the first start.
    std::optional<ExerciseState> exerciseState() const { return m_exerciseState; }
    void setExerciseState(std::optional<ExerciseState> state) { m_exerciseState = state; }

    /// Announces a change unless disposed.
    void publish(bool skipJumpToCurrentSet)
    {
        if (!m_closed)
            emit stateChanged(skipJumpToCurrentSet);
    }
    /// Ends the announcements for good.
    void dispose() { m_closed = true; }
    bool isClosed() const { return m_closed; }

signals:
    /// skipJumpToCurrentSet is false when the views should scroll to the current set.
    void stateChanged(bool skipJumpToCurrentSet);

private:
    bool m_isResting = false;
    bool m_isPlaying = false;
    bool m_isSetRunning = false;
    std::optional<ExerciseState> m_exerciseState;
    bool m_closed = false;
};

} // namespace movara
