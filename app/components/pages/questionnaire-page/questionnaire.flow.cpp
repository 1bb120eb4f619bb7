#include "components/pages/questionnaire-page/questionnaire.flow.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

QuestionnaireFlow::QuestionnaireFlow(Json startingAnswers, std::optional<std::string> uid, PageBuilder buildPages,
                                     ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent), m_questionnaire(std::make_unique<QuestionnaireAnswerMap>(std::move(startingAnswers)))
{
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{.uid = std::move(uid),
                                       .questionnaire = m_questionnaire.get(),
                                       .buildPages =
                                           [this, build = std::move(buildPages)](QuestionnairePageActions &) {
                                               return build(m_questionnaire->answers());
                                           }},
        std::move(services));
}

// The pager, declared after the answer map it listens to, goes first.
QuestionnaireFlow::~QuestionnaireFlow() = default;

} // namespace movara
