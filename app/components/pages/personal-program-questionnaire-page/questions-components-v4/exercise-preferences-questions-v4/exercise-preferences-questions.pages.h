#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <vector>

namespace movara::exercise_preferences_v4 {

// The exercise preference pages that follow the equipment questions, built again from the answers on every
// rebuild of a flow. Equipment with a strength station calls for none of them.

/// Whether the chosen equipment holds a strength station; reads a copy, so an older bare list stays as stored.
bool hasStrengthStationsIn(const Json &answers);

/// The main program questionnaire: with weights the explanation "exercise-selection-info" and the
/// preferences ("exercise-preference"); without, the explanation "exercise-status-info" and the readiness
/// questions ("exercise-readiness").
std::vector<QuestionnairePageEntry> exercisePreferenceQuestionsV4(const Json &answers);

/// The calisthenics program questionnaire: always "exercise-status-info" and "exercise-readiness", then
/// with weights the lower-body question ("calisthenics-weighted-exercise-preferences").
std::vector<QuestionnairePageEntry> calisthenicsExercisePreferenceQuestions(const Json &answers);

} // namespace movara::exercise_preferences_v4
