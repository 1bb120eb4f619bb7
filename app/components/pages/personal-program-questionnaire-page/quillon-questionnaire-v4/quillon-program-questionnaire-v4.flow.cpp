#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"

namespace movara {

QuillonProgramQuestionnaireV4::QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : ProgramQuestionnaireFlow(quillon_questionnaire_v4::startingAnswers(sources), sources.uid,
                               quillon_questionnaire_v4::quillonQuestionnairePages, std::move(services), parent)
{
}

} // namespace movara
