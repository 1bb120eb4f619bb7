#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

class ExercisePreset;

/// One tempo phase of the running set as its icon shows it: the symbol, the phase's length, and how much of
/// it is still drawn in the accent colour.
class ExerciseStateIconLook {
    Q_GADGET
    QML_VALUE_TYPE(exerciseStateIconLook)
    /// A Material icon name: arrows for the lowering and lifting phases, a square for the holds.
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    /// The seconds, or "X" for a negative timing.
    Q_PROPERTY(QString secondsText MEMBER secondsText CONSTANT)
    /// The share of the icon's width drawn in the accent colour, from the left: 0 for a phase already past,
    /// the countdown's remaining share for the phase in progress, 1 for the phases still to come.
    Q_PROPERTY(double accentFraction MEMBER accentFraction CONSTANT)
public:
    ExerciseState state = ExerciseState::Hold;
    QString symbol;
    QString secondsText;
    double accentFraction = 1;

    bool operator==(const ExerciseStateIconLook &) const = default;
};

/// The tempo icons of a preset while its set is in `current`: one per tempo phase with a timing other than
/// 0, in the preset's phase order; none when no tempo timing is set. `progress` is the countdown's remaining
/// share; without one the phase in progress is drawn fully.
QList<ExerciseStateIconLook> exerciseStateIcons(const ExercisePreset &preset, std::optional<ExerciseState> current,
                                                std::optional<double> progress);

/// The remaining share of a countdown, none before any countdown was set.
std::optional<double> exerciseStateProgress(std::optional<int64_t> remainingMillis, std::optional<int64_t> totalMillis);

} // namespace movara
