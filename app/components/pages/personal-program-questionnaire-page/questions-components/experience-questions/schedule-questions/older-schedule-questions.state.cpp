#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule-questions.state.h"

#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

namespace movara::questions_components {

namespace sq = schedule_questions_v4;

namespace {

int olderIndexOrNone(const Json &answers, std::initializer_list<const char *> path)
{
    return sq::intAnswer(answers, path).value_or(-1);
}

} // namespace

OlderScheduleQuestionsState::OlderScheduleQuestionsState(QObject *parent)
    : AnswerMapView(parent), m_weekdayLabels(olderWeekdayLabels())
{
    for (const std::string &label : sq::workoutDurationLabels())
        m_durationOptions.append(QString::fromStdString(label));
}

bool OlderScheduleQuestionsState::frequencyMode() const
{
    return sq::isFrequencyMode(map());
}

QVariantList OlderScheduleQuestionsState::weekdayTiles() const
{
    QVariantList tiles;
    for (bool chosen : sq::weekdayTiles(map()))
        tiles.append(chosen);
    return tiles;
}

bool OlderScheduleQuestionsState::showEveryDayHint() const
{
    return sq::showEveryDayHint(map());
}

int OlderScheduleQuestionsState::frequencyIndex() const
{
    return olderIndexOrNone(map(), {"schedule", "frequency"});
}

int OlderScheduleQuestionsState::chooseSplitIndex() const
{
    return olderIndexOrNone(map(), {"schedule", "chooseSplit"});
}

int OlderScheduleQuestionsState::splitIndex() const
{
    return olderIndexOrNone(map(), {"schedule", "split"});
}

int OlderScheduleQuestionsState::specifyDurationIndex() const
{
    return olderIndexOrNone(map(), {"schedule", "specifyDuration"});
}

int OlderScheduleQuestionsState::durationIndex() const
{
    return olderIndexOrNone(map(), {"schedule", "duration"});
}

bool OlderScheduleQuestionsState::durationOptionsTakeTaps() const
{
    return questions_components::durationOptionsTakeTaps(map());
}

int OlderScheduleQuestionsState::timeEfficiencyIndex() const
{
    return olderIndexOrNone(map(), {"philosophy", "timeEfficiency"});
}

void OlderScheduleQuestionsState::tapWeekday(int day)
{
    change([day](Json &answers) { sq::toggleWeekday(answers, day); });
}

void OlderScheduleQuestionsState::chooseMode(bool useFrequency)
{
    change([useFrequency](Json &answers) { chooseFrequencyMode(answers, useFrequency); });
}

void OlderScheduleQuestionsState::chooseFrequency(int index)
{
    change([index](Json &answers) { sq::setFrequency(answers, index); });
}

void OlderScheduleQuestionsState::chooseSplitPreference(int choice)
{
    change([choice](Json &answers) { sq::setChooseSplit(answers, choice); });
    if (choice == 1)
        emit answered();
}

void OlderScheduleQuestionsState::chooseSplit(int split)
{
    change([split](Json &answers) { sq::setSplit(answers, split); });
    emit answered();
}

void OlderScheduleQuestionsState::chooseSpecifyDuration(int choice)
{
    change([choice](Json &answers) { sq::setSpecifyDuration(answers, choice); });
}

void OlderScheduleQuestionsState::chooseDuration(int index)
{
    if (!durationOptionsTakeTaps())
        return;
    change([index](Json &answers) { sq::setWorkoutDuration(answers, index); });
    emit durationChosen();
}

void OlderScheduleQuestionsState::chooseTimeEfficiency(int choice)
{
    change([choice](Json &answers) { sq::setTimeEfficiency(answers, choice); });
    emit answered();
}

} // namespace movara::questions_components
