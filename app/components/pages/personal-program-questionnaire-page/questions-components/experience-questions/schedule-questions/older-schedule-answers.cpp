#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule-answers.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

namespace movara::questions_components {

namespace sq = schedule_questions_v4;

QStringList olderWeekdayLabels()
{
    return {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
}

void chooseFrequencyMode(Json &answers, bool useFrequency)
{
    if (!answers.is_object())
        answers = Json::object();
    answers["modifiedSchedule"] = true;
    sq::setUseFrequency(answers, useFrequency);
}

bool splitAnswered(const Json &answers)
{
    return sq::intAnswer(answers, {"schedule", "chooseSplit"}) == 1 || sq::intAnswer(answers, {"schedule", "split"}).has_value();
}

bool durationAnswered(const Json &answers)
{
    return sq::intAnswer(answers, {"schedule", "specifyDuration"}) == 1 ||
           sq::intAnswer(answers, {"schedule", "duration"}).has_value();
}

bool durationOptionsTakeTaps(const Json &answers)
{
    return sq::intAnswer(answers, {"schedule", "specifyDuration"}) == 0;
}

} // namespace movara::questions_components
