#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <string>
#include <vector>

namespace movara::holmgard_questionnaire {

/// A goal as the goal pages show it and as the answers store it; some keys are not the label.
struct HolmgardGoalOption {
    const char *label;
    const char *key;
};

/// The fitness goals of the first goal page.
const std::vector<HolmgardGoalOption> &fitnessGoals();
/// The physique goals of the second goal page.
const std::vector<HolmgardGoalOption> &physiqueGoals();

/// The goals chosen on either goal page, as stored under "priorities.goals".
std::vector<std::string> chosenGoals(const Json &answers);

/// The nutrition questions follow the nutrition preview: a muscle or a weight goal, and the plan asked for.
bool includesNutritionQuestions(const Json &answers);

/// The questionnaire's pages for the answers as they stand, in order: the introduction, body data,
/// experience, the goals with their explanation, mobility, the nutrition preview (and, as it asks, the
/// nutrition questions), and the schedule pages with their explanation.
std::vector<QuestionnairePageEntry> holmgardQuestionnairePages(const Json &answers);

} // namespace movara::holmgard_questionnaire
