#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/questionnaire.flow.h"

#include <vector>

namespace movara::brisade_questionnaire {

/// The handstand questionnaire's starting answers, a new map on every call: body data, phase, schedule
/// choice and the four level answers, all unanswered.
Json brisadeStartingQuestionnaire();

/// The answers the handstand questionnaire starts from, always a copy of its source: the override; else,
/// for the signed-in user's own questionnaire, the personal program's questionnaire; else the starting
/// answers. The device's answers are not taken and nothing is corrected.
Json brisadeStartingAnswers(const quillon_questionnaire_v4::StartingAnswerSources &sources);

/// The eight pages, the same for every answer: the introduction, two explanations, the skills, the level
/// explanation and questions, the schedule explanation and the schedule.
std::vector<QuestionnairePageEntry> brisadeQuestionnairePages(const Json &answers);

} // namespace movara::brisade_questionnaire

namespace movara {

/// The handstand edition's program questionnaire.
class BrisadeQuestionnairePage : public QuestionnaireFlow {
    Q_OBJECT
public:
    BrisadeQuestionnairePage(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                             ProgramQuestionnaireServices services, QObject *parent = nullptr);
};

} // namespace movara
