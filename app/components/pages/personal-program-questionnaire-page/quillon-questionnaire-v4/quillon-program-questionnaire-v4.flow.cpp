#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

QuillonProgramQuestionnaireV4::QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent),
      m_questionnaire(std::make_unique<QuestionnaireAnswerMap>(quillon_questionnaire_v4::startingAnswers(sources)))
{
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{.uid = sources.uid,
                                       .questionnaire = m_questionnaire.get(),
                                       .buildPages =
                                           [this](QuestionnairePageActions &) {
                                               return quillon_questionnaire_v4::quillonQuestionnairePages(
                                                   m_questionnaire->answers());
                                           }},
        std::move(services));
}

// The pager, declared after the answer map it listens to, goes first.
QuillonProgramQuestionnaireV4::~QuillonProgramQuestionnaireV4() = default;

} // namespace movara
