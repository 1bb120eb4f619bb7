#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

#include <cmath>

namespace movara {

QuestionnaireInputPage::QuestionnaireInputPage(QObject *parent) : QObject(parent) {}

// Out of line: the pointers' conversions need the whole classes, which the header only names.
QuestionnairePageActions *QuestionnaireInputPage::actions() const
{
    return m_actions;
}

QuestionnaireAnswerMap *QuestionnaireInputPage::questionnaire() const
{
    return m_questionnaire;
}

void QuestionnaireInputPage::setActions(QuestionnairePageActions *actions)
{
    if (m_actions == actions)
        return;
    m_actions = actions;
    emit actionsChanged();
    emit answeredChanged();
}

void QuestionnaireInputPage::setQuestionnaire(QuestionnaireAnswerMap *questionnaire)
{
    if (m_questionnaire == questionnaire)
        return;
    if (m_questionnaire)
        disconnect(m_questionnaire, nullptr, this, nullptr);
    m_questionnaire = questionnaire;
    if (m_questionnaire)
        connect(m_questionnaire, &QuestionnaireAnswerMap::changed, this, &QuestionnaireInputPage::reevaluate);
    emit questionnaireChanged();
    reevaluate();
}

void QuestionnaireInputPage::setPageId(const QString &pageId)
{
    if (m_pageId == pageId)
        return;
    m_pageId = pageId;
    emit pageIdChanged();
}

void QuestionnaireInputPage::setShowBottomNavigation(bool show)
{
    if (m_showBottomNavigation == show)
        return;
    m_showBottomNavigation = show;
    emit showBottomNavigationChanged();
}

void QuestionnaireInputPage::setRequiredAnswers(const QStringList &paths)
{
    if (m_requiredAnswers == paths)
        return;
    m_requiredAnswers = paths;
    reevaluate();
    emit answeredChanged();
}

bool QuestionnaireInputPage::canContinue() const
{
    return m_answered && m_actions && m_actions->hasNext();
}

void QuestionnaireInputPage::handleAnswer() const
{
    if (!m_actions || !m_actions->hasNext())
        return;
    answerQuestionnairePage(m_pageId.isEmpty() ? std::nullopt : std::optional(m_pageId.toStdString()),
                            [actions = m_actions] {
                                if (actions)
                                    actions->next();
                            });
}

bool QuestionnaireInputPage::isAnswered() const
{
    for (const QString &path : m_requiredAnswers) {
        const Json *value = m_questionnaire ? m_questionnaire->get(QuestionnaireAnswerMap::path(path)) : nullptr;
        if (!value || value->is_null())
            return false;
    }
    return true;
}

void QuestionnaireInputPage::reevaluate()
{
    const bool answered = isAnswered();
    if (answered == m_answered)
        return;
    m_answered = answered;
    emit answeredChanged();
}

int storedOptionIndex(const Json *value, int count)
{
    // A JSON round trip may give a whole number back as a real.
    if (!value || !value->is_number())
        return -1;
    const double index = value->get<double>();
    return index >= 0 && index < count && index == std::trunc(index) ? static_cast<int>(index) : -1;
}

} // namespace movara
