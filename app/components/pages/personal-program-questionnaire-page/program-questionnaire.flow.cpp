#include "components/pages/personal-program-questionnaire-page/program-questionnaire.flow.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

ProgramQuestionnaireFlow::ProgramQuestionnaireFlow(Json startingAnswers, std::optional<std::string> uid, PageList pages,
                                                   ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent), m_questionnaire(std::make_unique<QuestionnaireAnswerMap>(std::move(startingAnswers)))
{
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{.uid = std::move(uid),
                                       .questionnaire = m_questionnaire.get(),
                                       .buildPages = [this, pages = std::move(pages)](
                                                         QuestionnairePageActions &) { return pages(m_questionnaire->answers()); }},
        std::move(services));
}

// The pager, declared after the answer map it listens to, goes first.
ProgramQuestionnaireFlow::~ProgramQuestionnaireFlow() = default;

} // namespace movara
