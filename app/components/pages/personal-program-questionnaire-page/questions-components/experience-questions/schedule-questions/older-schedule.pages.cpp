#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule.pages.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

namespace movara::questions_components {

namespace {

bool olderMapPasses(const QuestionnaireAnswerMap *questionnaire, bool (*test)(const Json &))
{
    return questionnaire && test(questionnaire->answers());
}

bool olderSchedulePageAnswered(const Json &answers)
{
    return schedule_questions_v4::daysAnswered(answers) && splitAnswered(answers) && durationAnswered(answers);
}

} // namespace

void OlderSchedulePage::goNext() const
{
    if (actions() && actions()->hasNext())
        actions()->next();
}

ProgramScheduleFrequencyPageState::ProgramScheduleFrequencyPageState(QObject *parent) : OlderSchedulePage(parent) {}

bool ProgramScheduleFrequencyPageState::isAnswered() const
{
    return olderMapPasses(questionnaire(), schedule_questions_v4::daysAnswered);
}

ProgramScheduleSplitPageState::ProgramScheduleSplitPageState(QObject *parent) : OlderSchedulePage(parent) {}

bool ProgramScheduleSplitPageState::isAnswered() const
{
    return olderMapPasses(questionnaire(), splitAnswered);
}

ProgramScheduleDurationPageState::ProgramScheduleDurationPageState(QObject *parent) : OlderSchedulePage(parent) {}

bool ProgramScheduleDurationPageState::isAnswered() const
{
    return olderMapPasses(questionnaire(), durationAnswered);
}

ProgramSchedulePageState::ProgramSchedulePageState(QObject *parent) : OlderSchedulePage(parent) {}

bool ProgramSchedulePageState::isAnswered() const
{
    return olderMapPasses(questionnaire(), olderSchedulePageAnswered);
}

} // namespace movara::questions_components
