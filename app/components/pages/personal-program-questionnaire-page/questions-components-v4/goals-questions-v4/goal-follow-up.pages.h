#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <vector>

namespace movara::goals_questions_v4 {

// The pages that earlier answers call for, built again from the answers on every rebuild of a flow; the
// pager hands each the flow's moves and answer map.

/// The follow-up pages of the chosen goals, in a fixed order whatever the order of the goals: muscle
/// groups ("physique-goals") for building muscle, strength or losing weight; main lifts
/// ("weighted-calisthenics"); calisthenics skills ("calisthenics-skills"); mobility areas
/// ("mobility-muscle-group-selection"); mobility skills ("skills"). A single workout asks for its muscle
/// groups and mobility areas on its own choice pages.
std::vector<QuestionnairePageEntry> buildProgramGoalQuestions(bool isSingleWorkout, const Json &answers);

/// The level pages of the chosen calisthenics skills, only while calisthenics skills are a goal: the
/// handstand status ("handstand-status"), then one page per skill (handstand push-ups, ring and bar
/// muscle-ups, planche, front and back lever). The level pages of the first four have no page id of
/// their own and so raise no page events.
std::vector<QuestionnairePageEntry> calisthenicsSkillStatusQuestionsV4(const Json &answers);

} // namespace movara::goals_questions_v4
