#pragma once

#include "models/json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::exercise_preferences_v4 {

// The rules of the exercise preference, readiness and lower-body questions over the answer map's
// "exercisePreferences" section. Readers never write; every writer creates the section when it is missing.
// The equipment tests read the chosen equipment as it is stored, an older bare list included.

/// The push values the chosen equipment allows, in the order shown; "pushUps" always.
std::vector<std::string> applicableHorizontalPushValues(const Json &answers);
/// The pull values the chosen equipment allows, in the order shown; may be empty.
std::vector<std::string> applicableVerticalPullValues(const Json &answers);
bool asksCompoundMovementExperience(const Json &answers);

/// What the preference page settles before it is first shown: no compound answer without barbells, no
/// stored push or pull value the equipment no longer allows, and the only value that applies stored.
void applyExercisePreferenceDefaults(Json &answers);
/// Every question the equipment calls for has its answer.
bool exercisePreferencesAnswered(const Json &answers);
/// Stores a preference answer under its key in the section.
void storeExercisePreference(Json &answers, const std::string &key, Json value);

/// One bodyweight exercise the readiness page asks about: its gate and count keys, its texts' keys and
/// its picture (a path under the preview host).
struct ReadinessExercise {
    const char *gateKey;
    const char *countKey;
    const char *questionKey;
    const char *countQuestionKey;
    const char *noteKey;
    const char *picture;
};
/// Pull-ups, dips and push-ups, in the order shown.
const std::array<ReadinessExercise, 3> &readinessExercises();
inline constexpr const char *kStepUpPicture = "/14dd05e5-55c1-4e2b-9221-c241acb88b97/preview.webp";

/// The effective gate (0 Yes, 1 No, 2 Unsure): the stored gate; else "Yes" when a count of one or more is
/// stored without one; else none. A stored gate that is no number reads as -1, a value no button shows.
std::optional<int64_t> gateValue(const Json &answers, const ReadinessExercise &exercise);
/// The stored repetition bucket; none when not given. A value that is no number reads as -1.
std::optional<int64_t> countValue(const Json &answers, const ReadinessExercise &exercise);
/// "No" and "Unsure" answer an exercise; "Yes" needs a bucket from 1 to 4. A gate or bucket outside the
/// written ranges answers nothing, so the user is asked again rather than sent on with a value no button shows.
bool readinessAnswered(const Json &answers, const ReadinessExercise &exercise);
/// Every exercise answered, and the step-up question too while no weights are available.
bool exerciseReadinessAnswered(const Json &answers);
/// Gate button i: "No" and "Unsure" store no repetitions; "Yes" over a stored 0 clears it so that a bucket
/// must be chosen.
void answerReadinessGate(Json &answers, const ReadinessExercise &exercise, int index);
/// Count button i (0 "1-4" to 3 ">16") stores bucket i + 1.
void answerReadinessCount(Json &answers, const ReadinessExercise &exercise, int index);

/// Without weights, a lower-body or accessory preference of "weights" becomes "bodyweight".
void rewriteWeightsToBodyweight(Json &answers);
/// Whether rewriteWeightsToBodyweight would change anything.
bool prefersWeightsWithoutWeights(const Json &answers);
/// The lower-body question: "weights" is answered by the compound question, anything else by the step-up one.
bool weightedExercisePreferencesAnswered(const Json &answers);

/// The value at a key of the section; none when it or the section is missing or null.
const Json *preference(const Json &answers, const char *key);

} // namespace movara::exercise_preferences_v4
