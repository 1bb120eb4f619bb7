#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-questions.pages.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

namespace movara::schedule_questions_v4 {

namespace {

bool mapPasses(const QuestionnaireAnswerMap *questionnaire, bool (*test)(const Json &))
{
    return questionnaire && test(questionnaire->answers());
}

} // namespace

ProgramScheduleFrequencyPageState::ProgramScheduleFrequencyPageState(QObject *parent) : QuestionnaireInputPage(parent) {}

bool ProgramScheduleFrequencyPageState::isAnswered() const
{
    return mapPasses(questionnaire(), frequencyPageAnswered);
}

ProgramScheduleDurationPageState::ProgramScheduleDurationPageState(QObject *parent) : QuestionnaireInputPage(parent) {}

bool ProgramScheduleDurationPageState::isAnswered() const
{
    return mapPasses(questionnaire(), durationPageAnswered);
}

ProgramSchedulePageState::ProgramSchedulePageState(QObject *parent) : QuestionnaireInputPage(parent) {}

bool ProgramSchedulePageState::isAnswered() const
{
    return mapPasses(questionnaire(), schedulePageAnswered);
}

} // namespace movara::schedule_questions_v4
