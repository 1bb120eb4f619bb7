#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/level-questions.page.h"
#include "models/json.h"

#include <QVariantList>

#include <optional>
#include <string>

namespace movara::goals_questions_v4 {

/// The level questions of one calisthenics skill's status page for these answers, in order: a question
/// shows once every question it follows is answered "Yes". The ring muscle-up page leads with the rings
/// question while no "Gymnastic Rings" are among the equipment. Rows as levelQuestionRow makes them, with
/// `options` for the single choices. Skills: "hspu", "ring-muscleup", "muscleup", "planch", "fl", "bl".
QVariantList skillStatusQuestions(const std::string &skill, const Json &answers);

/// What an answer does: stores it (a level under its skill's group; the rings choice as the equipment list
/// with or without "Gymnastic Rings") and says whether the page moves on, which it does after any answer
/// but a "Yes" that opens a harder question, and never after the rings question. An unknown key stores
/// nothing and stays.
bool answerSkillStatus(Json &answers, const std::string &skill, const std::string &key, int index);

/// The front and back lever pages ask one question and may continue only once it is answered; the other
/// pages may always continue.
bool skillStatusPageAnswered(const std::string &skill, const Json &answers);

/// One calisthenics skill's status page: short level questions whose answers move the questionnaire on by
/// themselves, except a "Yes" that opens the next, harder one.
class SkillStatusQuestionsState : public LevelQuestionsPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString skill READ skill WRITE setSkill NOTIFY changed)
public:
    explicit SkillStatusQuestionsState(QObject *parent = nullptr);

    QString skill() const { return m_skill; }
    void setSkill(const QString &skill);
    QVariantList questions() const override;

    Q_INVOKABLE void answer(const QString &key, int index);

protected:
    bool isAnswered() const override;

private:
    QString m_skill;
};

} // namespace movara::goals_questions_v4
