#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/slider-schedule-questions.state.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

namespace movara {

using namespace schedule_questions_v4;

SliderScheduleQuestionsState::SliderScheduleQuestionsState(QObject *parent)
    : AnswerMapView(parent), m_weekdayLabels(schedule_questions_v4::weekdayLabels())
{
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
    change([day](Json &answers) { toggleWeekday(answers, day); });
}

void SliderScheduleQuestionsState::chooseSpecifyDuration(int choice)
{
    change([choice](Json &answers) { setSpecifyDuration(answers, choice); });
}

void SliderScheduleQuestionsState::moveSlider(int stop)
{
    change([stop](Json &answers) { setWorkoutDuration(answers, stop); });
}

ScheduleDaysPageState::ScheduleDaysPageState(QObject *parent) : QuestionnaireInputPage(parent) {}

bool ScheduleDaysPageState::isAnswered() const
{
    return questionnaire() && daysAnswered(questionnaire()->answers());
}

} // namespace movara
