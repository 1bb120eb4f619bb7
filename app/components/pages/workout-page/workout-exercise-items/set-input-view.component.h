#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"

#include <QString>

#include <optional>
#include <vector>

// The small pieces of a set row: the repetition field's filter, the row's background and the band choices.

namespace movara {

/// The theme token of a set row's background: "success" for a completed set, "primaryAccent" for the set
/// in play, else "background10"; the first two are drawn at 30 % opacity. A completed set wins.
QString getSetBackground(ExerciseSet *set, bool playerIsCurrent, bool isAtCurrentIndex);

/// What the repetition field keeps of a typed text: digits, at most one decimal point and two decimals. A
/// decimal comma counts as the point, as in the weight field, so that "2,5" is not read as 25.
QString filterRepInput(const QString &typed);
/// The repetitions of the field's text: none for an empty text, else the number ("8." is 8).
std::optional<double> repsFromInput(const QString &text);
/// The field's text of a number of repetitions: empty for none, whole numbers without decimals.
QString repsToInput(std::optional<double> reps);

/// The band options as the band dialog lists them: by rank, equal ranks in table order.
std::vector<const ResistanceBandOption *> bandOptionsInOrder();

} // namespace movara
