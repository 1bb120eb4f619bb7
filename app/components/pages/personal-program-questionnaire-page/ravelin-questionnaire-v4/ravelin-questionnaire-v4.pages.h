#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/questionnaire.flow.h"

#include <vector>

namespace movara::ravelin_questionnaire_v4 {

/// The page list of the calisthenics program questionnaire for the answers as they stand, in order: the
/// introduction, body data, experience (and injuries), the goals with their follow-ups, nutrition, equipment
/// without custom presets with its follow-up and warning, the exercise status explanation and readiness (with
/// weights the lower-body preference), the skill level pages, and the schedule pages ending with the
/// handstand practice when a handstand skill is a goal.
std::vector<QuestionnairePageEntry> ravelinQuestionnairePages(const Json &answers);

} // namespace movara::ravelin_questionnaire_v4

namespace movara {

/// The calisthenics edition's program questionnaire. It starts from a copy of its source, as the main one
/// does, so that a run left half-way changes neither the program's answers nor the device's.
class RavelinProgramQuestionnaireV4 : public QuestionnaireFlow {
    Q_OBJECT
public:
    RavelinProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                  ProgramQuestionnaireServices services, QObject *parent = nullptr);
};

} // namespace movara
