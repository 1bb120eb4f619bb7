#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

AnswerMapView::AnswerMapView(QObject *parent) : QObject(parent) {}

QuestionnaireAnswerMap *AnswerMapView::questionnaire() const
{
    return m_questionnaire;
}

void AnswerMapView::setQuestionnaire(QuestionnaireAnswerMap *questionnaire)
{
    if (m_questionnaire == questionnaire)
        return;
    if (m_questionnaire)
        disconnect(m_questionnaire, nullptr, this, nullptr);
    m_questionnaire = questionnaire;
    if (m_questionnaire)
        connect(m_questionnaire, &QuestionnaireAnswerMap::changed, this, &AnswerMapView::changed);
    emit questionnaireChanged();
    emit changed();
}

const Json &AnswerMapView::map() const
{
    static const Json empty = Json::object();
    return m_questionnaire ? m_questionnaire->answers() : empty;
}

void AnswerMapView::change(const std::function<void(Json &)> &mutation)
{
    if (m_questionnaire)
        m_questionnaire->edit(mutation);
}

} // namespace movara
