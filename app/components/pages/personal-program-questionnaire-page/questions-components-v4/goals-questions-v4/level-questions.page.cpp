#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/level-questions.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

namespace movara::goals_questions_v4 {

LevelQuestionsPage::LevelQuestionsPage(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &LevelQuestionsPage::changed, this, [this] { m_model.setRows(questions()); });
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        emit changed();
        if (QuestionnaireAnswerMap *answers = questionnaire())
            connect(answers, &QuestionnaireAnswerMap::changed, this, &LevelQuestionsPage::changed, Qt::UniqueConnection);
    });
}

void LevelQuestionsPage::goNext() const
{
    if (actions() && actions()->hasNext())
        actions()->next();
}

const Json &LevelQuestionsPage::map() const
{
    static const Json empty = Json::object();
    return questionnaire() ? questionnaire()->answers() : empty;
}

} // namespace movara::goals_questions_v4
