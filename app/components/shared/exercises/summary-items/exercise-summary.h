#pragma once

// What the summary of a performed workout shows for each exercise: which view an exercise kind gets, and
// the texts of a logged set's row and of the averages line under the rows.

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The view an exercise of a performed workout gets, chosen by its exact kind.
enum class ExerciseSummaryKind { base, warmupSuperset, superset, alternatives, notImplemented };

ExerciseSummaryKind exerciseSummaryKind(const ExerciseWorkout &exercise);
/// The class name of the exercise's kind ("EmomExerciseWorkout").
std::string exerciseKindName(const ExerciseWorkout &exercise);
/// "Not implemented " and the kind's class name, for a kind without a summary.
std::string notImplementedSummaryText(const ExerciseWorkout &exercise);
/// The alternative that was done; the first one when the stored position lies outside the group, none for
/// an empty group.
ExerciseWorkout *summaryAlternative(const AlternativesExerciseWorkout &group);

/// The columns of one logged set's row; an absent column is not shown.
struct SummarySetRow {
    std::string reps;
    /// Only for the challenge kinds.
    std::optional<std::string> rest;
    /// Only for a weighted exercise; with the estimated 1RM when there is one and it applies.
    std::optional<std::string> weight;
    std::optional<ResistanceBandValue> band;
    /// Every row has the slot when any set of the exercise has a video.
    bool videoSlot = false;
    bool hasVideo = false;
    /// The level the set was done with, when it is another one than the exercise's and is known.
    std::optional<std::string> progressionName;
};

/// True when any logged set of the exercise has a video.
bool anySummarySetHasVideo(const BaseExerciseWorkout &exercise);
SummarySetRow summarySetRow(BaseExerciseWorkout &exercise, const ExerciseSet &set, bool anyVideo);

/// The parts of the averages line ("ø 8.50 Reps", "ø 20 kg", "ø 26.67 kg 1RM"); a part whose mean is
/// absent or not above 0 is left out. Weights are converted to the display unit set by set before the mean
/// is taken, so that sets logged in kilograms and in pounds average right.
std::vector<std::string> summaryAveragesParts(BaseExerciseWorkout &exercise);

/// A stored address as the debug log shows it: without its query and fragment, where signed addresses carry
/// their tokens; "null" when absent.
std::string summaryAddressForLog(const std::optional<std::string> &address);
/// The debug line of a set's camera slot: the set and what its attachment holds.
std::string summaryVideoDebugLine(const ExerciseSet &set);
/// True when the camera icon waits until the set's local recording is found on this device: the set has
/// one and nothing uploaded.
bool summaryVideoNeedsFileCheck(const ExerciseSet &set);

} // namespace movara
