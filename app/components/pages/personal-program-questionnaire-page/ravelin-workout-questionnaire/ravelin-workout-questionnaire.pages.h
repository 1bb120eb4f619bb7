#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <vector>

namespace movara::ravelin_workout_questionnaire {

/// Brings stored answers up to date once, before the first page: an equipment list of the older form becomes
/// the map form (the names kept), any other non-map equipment an empty map.
void questionnaireDataCorrection(Json &answers);

/// Whether the answers lack a section the flow fills in before each build: "priorities", or its "handstand"
/// or "mobility" map.
bool needsBuildDefaults(const Json &answers);
/// Fills those sections: an empty "priorities", a handstand of 15 minutes (length 2) and a mobility part of
/// about 10 minutes (length 1). A map that is there stays as it is, even without its length.
void addBuildDefaults(Json &answers);

/// The page list of the single-workout questionnaire for the answers as they stand, in order: the
/// explanation, the goals with their single-workout follow-ups, equipment with its follow-up and warning,
/// readiness (and with weights the weighted preferences), the skill level pages, and the workout options.
std::vector<QuestionnairePageEntry> ravelinWorkoutQuestionnairePages(const Json &answers);

/// The workout options page's inputs for the answers as they stand.
struct WorkoutOptionsInputs {
    bool durationOptions = false;
    bool mobilitySlider = false;
    bool handstandDuration = false;
    bool durationPreview = false;
};
WorkoutOptionsInputs workoutOptionsInputs(const Json &answers);

} // namespace movara::ravelin_workout_questionnaire
