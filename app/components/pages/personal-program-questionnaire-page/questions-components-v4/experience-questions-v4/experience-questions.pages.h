#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <vector>

namespace movara::experience_questions_v4 {

/// The training experience page ("experience"), then the injury locations ("injury-locations") while the
/// user answered that injuries or limitations exist ("hasInjuries" 0); built again on every rebuild.
std::vector<QuestionnairePageEntry> experienceQuestionsV4(const Json &answers);

} // namespace movara::experience_questions_v4
