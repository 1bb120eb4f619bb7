#include "components/pages/questionnaire-page/questionnaire.page.h"

#include <stdexcept>

namespace movara {

QuestionnaireFlowKind questionnaireFlowForEdition(int movaraAppIdIndex)
{
    switch (movaraAppIdIndex) {
    case 0: // MOVARA
    case 2: // QUILLON
    case 5: // VARESCO
    case 7: // TORMUND
        return QuestionnaireFlowKind::QuillonProgramQuestionnaireV4;
    case 1: return QuestionnaireFlowKind::RavelinProgramQuestionnaireV4;
    case 3: return QuestionnaireFlowKind::BrisadeQuestionnairePage;
    case 4: return QuestionnaireFlowKind::HolmgardProgramQuestionnaireReword;
    case 6: return QuestionnaireFlowKind::TolvernProgramQuestionnairePage;
    default: throw std::runtime_error("Unknown App ID");
    }
}

} // namespace movara
