#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/level-questions.page.h"
#include "models/json.h"

#include <QVariantList>

namespace movara::handstand_status_questions {

/// The three base answers of "skillStatus" → "handstandStatus" are all given (not null); the follow-ups
/// play no part.
bool handstandStatusAnswered(const Json &answers);
/// The level questions shown for these answers, in order: the three base ones, then the 10-second hold
/// after three "Yes", then the 30-second hold after "Yes" to the wall hold and the 10-second hold (both
/// follow-ups only while handstand or handstand push-ups are among the skills). Rows as
/// goals_questions_v4::levelQuestionRow makes them.
QVariantList handstandStatusQuestions(const Json &answers);

/// The handstand status page ("handstand-status"): how far the user is with the handstand. Continue, once
/// the base questions are answered, moves on without an answered event; no answer moves on by itself and
/// none is cleared when a change hides its question.
class ProgramHandstandStatusPageState : public goals_questions_v4::LevelQuestionsPage {
    Q_OBJECT
    QML_ELEMENT
    /// The custom split decides the handstand days, so the note says the schedule question is ignored.
    Q_PROPERTY(bool hasCustomSplit READ hasCustomSplit NOTIFY changed)
public:
    explicit ProgramHandstandStatusPageState(QObject *parent = nullptr);

    QVariantList questions() const override;
    bool hasCustomSplit() const;

    /// Stores the tapped index of a question of "handstandStatus", making the sections on the way.
    Q_INVOKABLE void answer(const QString &key, int index);

protected:
    bool isAnswered() const override;
};

} // namespace movara::handstand_status_questions
