#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/level-questions.list-model.h"
#include "models/json.h"

#include <QVariantList>

namespace movara::goals_questions_v4 {

/// A page of level questions over the answer map: its rows are read again after every write, and its
/// moves go straight to the flow's next move, without an answered event.
class LevelQuestionsPage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    Q_PROPERTY(movara::goals_questions_v4::LevelQuestionsListModel *questionModel READ questionModel CONSTANT)
public:
    explicit LevelQuestionsPage(QObject *parent = nullptr);

    /// The rows shown for the current answers, as levelQuestionRow makes them.
    virtual QVariantList questions() const = 0;
    LevelQuestionsListModel *questionModel() { return &m_model; }

    /// Continue and the answers that move on: the flow's next move itself.
    Q_INVOKABLE void goNext() const;

signals:
    void changed();

protected:
    /// The answers; an empty map while none is set.
    const Json &map() const;

private:
    LevelQuestionsListModel m_model;
};

} // namespace movara::goals_questions_v4
