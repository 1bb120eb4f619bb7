#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/slider-schedule-questions.state.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

namespace movara {

using namespace schedule_questions_v4;

SliderScheduleQuestionsState::SliderScheduleQuestionsState(QObject *parent)
    : QObject(parent), m_weekdayLabels(schedule_questions_v4::weekdayLabels())
{
}

QuestionnaireAnswerMap *SliderScheduleQuestionsState::questionnaire() const
{
    return m_questionnaire;
}

void SliderScheduleQuestionsState::setQuestionnaire(QuestionnaireAnswerMap *questionnaire)
{
    if (m_questionnaire == questionnaire)
        return;
    if (m_questionnaire)
        disconnect(m_questionnaire, nullptr, this, nullptr);
    m_questionnaire = questionnaire;
    if (m_questionnaire)
        connect(m_questionnaire, &QuestionnaireAnswerMap::changed, this, &SliderScheduleQuestionsState::changed);
    emit changed();
}

const Json &SliderScheduleQuestionsState::map() const
{
    static const Json empty = Json::object();
    return m_questionnaire ? m_questionnaire->answers() : empty;
}

bool SliderScheduleQuestionsState::showWeekdays() const
{
    return !isFrequencyMode(map());
}

QVariantList SliderScheduleQuestionsState::weekdayTiles() const
{
    QVariantList tiles;
    for (bool chosen : schedule_questions_v4::weekdayTiles(map()))
        tiles.append(chosen);
    return tiles;
}

int SliderScheduleQuestionsState::specifyDurationIndex() const
{
    return intAnswer(map(), {"schedule", "specifyDuration"}).value_or(-1);
}

int SliderScheduleQuestionsState::durationIndex() const
{
    return intAnswer(map(), {"schedule", "duration"}).value_or(-1);
}

void SliderScheduleQuestionsState::tapWeekday(int day)
{
    if (m_questionnaire)
        m_questionnaire->edit([day](Json &answers) { toggleWeekday(answers, day); });
}

void SliderScheduleQuestionsState::chooseSpecifyDuration(int choice)
{
    if (m_questionnaire)
        m_questionnaire->edit([choice](Json &answers) { setSpecifyDuration(answers, choice); });
}

void SliderScheduleQuestionsState::moveSlider(int stop)
{
    if (m_questionnaire)
        m_questionnaire->edit([stop](Json &answers) { setWorkoutDuration(answers, stop); });
}

ScheduleDaysPageState::ScheduleDaysPageState(QObject *parent) : QuestionnaireInputPage(parent) {}

bool ScheduleDaysPageState::isAnswered() const
{
    return questionnaire() && daysAnswered(questionnaire()->answers());
}

} // namespace movara
