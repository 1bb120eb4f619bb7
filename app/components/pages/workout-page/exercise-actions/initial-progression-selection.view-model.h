#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;

/// The prescription the prompt card states, or none when the card does not show: it asks for a level only
/// while the exercise has levels and none is chosen yet.
std::optional<QString> initialProgressionPrompt(BaseExerciseWorkout &exercise);

/// The card above the sets of an exercise whose level is still to be chosen; "Select" opens the choice of
/// levels, and once it closes the player renders again, so the card goes when a level was chosen.
class InitialProgressionSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
public:
    /// `openSelection` opens the choice of levels and settles when it was closed.
    InitialProgressionSelectionViewModel(BaseExercisePlayer &player,
                                         std::function<QFuture<void>(BaseExercisePlayer &)> openSelection,
                                         QObject *parent = nullptr);

    bool shown() const;
    QString summary() const;

    Q_INVOKABLE void select();

signals:
    void changed();

private:
    QPointer<BaseExercisePlayer> m_player;
    std::function<QFuture<void>(BaseExercisePlayer &)> m_openSelection;
};

} // namespace movara
