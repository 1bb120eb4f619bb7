#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

#include "api/analytics-logging.h"

namespace movara {

QuestionnairePageActions::QuestionnairePageActions(std::function<void()> next, std::function<void()> previous,
                                                   QObject *parent)
    : QObject(parent), m_next(std::move(next)), m_previous(std::move(previous))
{
}

void QuestionnairePageActions::next() const
{
    if (m_next)
        m_next();
}

void QuestionnairePageActions::previous() const
{
    if (interceptBack())
        return;
    if (m_previous)
        m_previous();
}

void QuestionnairePageActions::holdBack(QObject *holder, std::function<void()> onBack)
{
    m_backHolder = holder;
    m_onHeldBack = std::move(onBack);
}

void QuestionnairePageActions::releaseBack(const QObject *holder)
{
    if (m_backHolder != holder)
        return;
    m_backHolder = nullptr;
    m_onHeldBack = nullptr;
}

bool QuestionnairePageActions::interceptBack() const
{
    if (!m_backHolder || !m_onHeldBack)
        return false;
    // A copy: the holder may give the back up while it runs.
    const std::function<void()> onBack = m_onHeldBack;
    onBack();
    return true;
}

void answerQuestionnairePage(const std::optional<std::string> &pageId, const std::function<void()> &next)
{
    if (!next)
        return;
    if (pageId && !pageId->empty())
        analytics::logQuestionnairePageAnswer(pageId);
    next();
}

} // namespace movara
