#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-program-questionnaire-reword.flow.h"

#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.pages.h"

namespace movara {

HolmgardProgramQuestionnaireReword::HolmgardProgramQuestionnaireReword(
    const quillon_questionnaire_v4::StartingAnswerSources &sources, ProgramQuestionnaireServices services, QObject *parent)
    : QuestionnaireFlow(quillon_questionnaire_v4::startingAnswers(sources), sources.uid,
                               holmgard_questionnaire::holmgardQuestionnairePages, std::move(services), parent)
{
}

} // namespace movara
