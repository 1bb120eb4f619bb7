#pragma once

#include <QString>

#include <vector>

// The decisions of a base exercise's page in a running workout: which arrangement the window's width
// takes, and the summary of the sets done against the previous workout.

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;

/// The arrangements of the page, from the narrowest.
enum class ExercisePageLayout { mobile, tablet, desktop };

/// Wider than 1500 is the desktop; narrower than 1200 the mobile; in between, both ends included, the tablet.
ExercisePageLayout exercisePageLayout(double width);

/// One figure of the summary: its text and, when the previous workout has it, the change against it.
struct ExerciseSummaryGroup {
    QString text;
    /// " (+200)", " (-2.50)"; empty without a previous figure.
    QString delta;

    bool operator==(const ExerciseSummaryGroup &) const = default;
};

/// The means of repetitions, weight and estimated 1RM over the sets done at the selected level and, with
/// `withVolume`, the total volume; each only when above 0. Every weight is taken in the display unit
/// first, so that sets stored in kilograms and in pounds add up alike. `previous` is the exercise as
/// done last time, or null.
std::vector<ExerciseSummaryGroup> exerciseSummary(BaseExerciseWorkout &exercise, BaseExerciseWorkout *previous,
                                                  bool withVolume);
/// The same for a running exercise against its previous workout.
std::vector<ExerciseSummaryGroup> exerciseSummary(BaseExercisePlayer &player, bool withVolume);

} // namespace movara
