#include "components/pages/personal-program-questionnaire-page/questionnaire-flows.h"

#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-questionnaire.page.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-program-questionnaire-reword.flow.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-questionnaire-v4/ravelin-questionnaire-v4.pages.h"

namespace movara {

QObject *makeQuestionnaireFlow(QuestionnaireFlowKind kind, const quillon_questionnaire_v4::StartingAnswerSources &sources,
                               ProgramQuestionnaireServices services,
                               const QuillonProgramQuestionnaireV4::ProgramQuestionnaireRead &readProgramQuestionnaire)
{
    switch (kind) {
    case QuestionnaireFlowKind::QuillonProgramQuestionnaireV4:
        if (readProgramQuestionnaire)
            return new QuillonProgramQuestionnaireV4(sources, readProgramQuestionnaire, std::move(services));
        return new QuillonProgramQuestionnaireV4(sources, std::move(services));
    case QuestionnaireFlowKind::HolmgardProgramQuestionnaireReword:
        return new HolmgardProgramQuestionnaireReword(sources, std::move(services));
    case QuestionnaireFlowKind::RavelinProgramQuestionnaireV4:
        return new RavelinProgramQuestionnaireV4(sources, std::move(services));
    case QuestionnaireFlowKind::BrisadeQuestionnairePage:
        return new BrisadeQuestionnairePage(sources, std::move(services));
    default:
        return nullptr;
    }
}

} // namespace movara
