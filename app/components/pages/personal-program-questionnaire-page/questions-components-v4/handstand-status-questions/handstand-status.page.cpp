#include "components/pages/personal-program-questionnaire-page/questions-components-v4/handstand-status-questions/handstand-status.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.answers.h"
#include "models/questionnaire-weekdays.h"

namespace movara::handstand_status_questions {

using goals_questions_v4::levelQuestionRow;
using goals_questions_v4::skillStatusAnswer;
using goals_questions_v4::skillStatusIsYes;

namespace {

constexpr const char *kGroup = "handstandStatus";

} // namespace

bool handstandStatusAnswered(const Json &answers)
{
    for (const char *key : {"canKickUp", "wallHandstand30Sec", "canBail"})
        if (!skillStatusAnswer(answers, kGroup, key))
            return false;
    return true;
}

QVariantList handstandStatusQuestions(const Json &answers)
{
    QVariantList rows{
        levelQuestionRow(answers, kGroup, "canKickUp", "questionnaire.goals.handstand.handstandKickup",
                         "/24ddbb9f-fb85-4c6f-a03d-d79bcf122e4a/preview.webp"),
        levelQuestionRow(answers, kGroup, "wallHandstand30Sec", "questionnaire.goals.handstand.handstandAgainstWall",
                         "/49ff6db7-ca3a-4f42-9882-31d9c7a12020/thumbnail.jpg"),
        levelQuestionRow(answers, kGroup, "canBail", "questionnaire.goals.handstand.handstandBail",
                         "/4c7e561f-09f4-4ee9-8e8f-9bdcd04ddd23/preview.webp"),
    };
    if (!goals_questions_v4::skillsContainAny(answers, {"handstand", "hspu"}))
        return rows;
    const auto yes = [&](const char *key) { return skillStatusIsYes(answers, kGroup, key); };
    // The 30-second hold asks only for the wall hold and the 10-second hold, so it can stand without the
    // 10-second question once kick-up or bail turn away from "Yes".
    if (yes("wallHandstand30Sec") && yes("canKickUp") && yes("canBail"))
        rows.append(levelQuestionRow(answers, kGroup, "freestanding10Sec",
                                     "questionnaire.goals.handstand.handstandFreestanding10Sec",
                                     "/efa2ab79-97cd-4c8a-b849-e9726f627b77/thumbnail.jpg"));
    if (yes("wallHandstand30Sec") && yes("freestanding10Sec"))
        rows.append(levelQuestionRow(answers, kGroup, "freestanding30Sec",
                                     "questionnaire.goals.handstand.handstandFreestanding30Sec",
                                     "/efa2ab79-97cd-4c8a-b849-e9726f627b77/thumbnail.jpg"));
    return rows;
}

ProgramHandstandStatusPageState::ProgramHandstandStatusPageState(QObject *parent) : LevelQuestionsPage(parent) {}

QVariantList ProgramHandstandStatusPageState::questions() const
{
    return handstandStatusQuestions(map());
}

bool ProgramHandstandStatusPageState::hasCustomSplit() const
{
    return movara::hasCustomSplit(map());
}

void ProgramHandstandStatusPageState::answer(const QString &key, int index)
{
    if (QuestionnaireAnswerMap *answers = questionnaire())
        answers->edit([&](Json &map) { goals_questions_v4::setSkillStatusAnswer(map, kGroup, key.toStdString(), index); });
}

bool ProgramHandstandStatusPageState::isAnswered() const
{
    return handstandStatusAnswered(map());
}

} // namespace movara::handstand_status_questions
