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
}

QVariantMap OlderScheduleQuestionsState::texts()
{
    QStringList durations;
    for (const std::string &label : sq::workoutDurationLabels())
        durations.append(QString::fromStdString(label));
    return {
        {"weekdayTitle", "On what weekdays\ndo you want to workout?"},
        {"everyDayHint", "We recommend against training every day due to recovery reasons."},
        {"modeSwitch", QStringList{"Select Weekdays", "Select #Workouts/Week"}},
        {"frequencyTitle", "How often do you\nwant to train in a week?"},
        {"frequencyOptions", QStringList{"1x", "2x", "3x", "4x", "5x", "6x"}},
        {"splitPreferenceTitle", "Do you have a preferred Workout Split?"},
        {"splitPreferenceOptions", QStringList{"Let me choose my Workout Split", "Choose optimal Workout Split for me"}},
        {"splitTitle", "What Workout Split do you want to follow?"},
        {"splitOptions",
         QStringList{"Choose Optimal for me", "Full Body", "Upper Body/Lower Body", "Push/Pull", "Push/Pull/Legs"}},
        {"specifyDurationTitle", "Do you want to specify your average workout duration?"},
        {"specifyDurationOptions", QStringList{"Let me choose workout duration", "Choose optimal workout duration for me"}},
        {"timeEfficiencyTitle", "How time effective do you want to train?"},
        {"timeEfficiencyOptions",
         QStringList{"Comprehensive Training", "Balanced Time Efficiency", "Maximal Time Efficiency"}},
        {"timeEfficiencySubtitles",
         QStringList{"I want to reach my maximum potential and willing to dedicate enough time",
                     "I want to train as time effective as possible while seeing great results",
                     "I want to train as little as possible while still seeing good results"}},
        {"durationTitle", "How long should your workouts take on average?"},
        {"durationOptions", durations},
    };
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
