#include "components/pages/personal-program-questionnaire-page/questionnaire-flows.h"

#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-program-questionnaire-reword.flow.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"

namespace movara {

QObject *makeQuestionnaireFlow(QuestionnaireFlowKind kind, const quillon_questionnaire_v4::StartingAnswerSources &sources,
                               ProgramQuestionnaireServices services)
{
    switch (kind) {
    case QuestionnaireFlowKind::QuillonProgramQuestionnaireV4:
        return new QuillonProgramQuestionnaireV4(sources, std::move(services));
    case QuestionnaireFlowKind::HolmgardProgramQuestionnaireReword:
        return new HolmgardProgramQuestionnaireReword(sources, std::move(services));
    default:
        return nullptr;
    }
}

} // namespace movara
