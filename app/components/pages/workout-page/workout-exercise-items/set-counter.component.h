#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;
class ExerciseSet;

/// One chip of the set counter: a set with its number and side, or the rest after it.
struct SetCounterChip {
    bool isRest = false;
    /// "1. Set" for a set, "01:30" for a rest.
    QString label;
    /// "Left" or "Right" under a one-sided set; empty otherwise.
    QString side;
    /// The theme token of the fill.
    QString fill;

    bool operator==(const SetCounterChip &) const = default;
};

/// Two chips per set, the set then its rest; none for fewer than two sets. The set in play is lit while
/// it runs and its rest while that runs; otherwise a completed set shows as such.
std::vector<SetCounterChip> setCounterChips(BaseExercisePlayer &player);

/// The badge of a set: its number, the sides of one set sharing it, with "L" or "R" behind a one-sided set.
QString setItemIndexLabel(const BaseExerciseWorkout &exercise, int64_t index);
/// The badge's fill token: "success" for a completed set, else "foreground".
QString setItemIndexFill(ExerciseSet *set);

} // namespace movara
