#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-schedule-definition/mobility-schedule-definition.state.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "models/questionnaire-weekdays.h"
#include "models/services/model-services.h"

#include <algorithm>

namespace movara::mobility_schedule_definition {

namespace {

constexpr double kEnoughWeeklyMinutes = 70;

} // namespace

double sessionMinutes(int stop)
{
    return 5 + 2.5 * stop;
}

std::optional<double> weeklyMinutes(const Json &answers)
{
    const auto stop = schedule_questions_v4::intAnswer(answers, {"schedule", "duration"});
    if (!stop)
        return std::nullopt;
    const auto days = getScheduleWeekdays(answers);
    const auto trainingDays = days ? std::count(days->begin(), days->end(), true) : 0;
    return double(trainingDays) * sessionMinutes(*stop);
}

bool showsLowVolumeWarning(const Json &answers)
{
    const auto minutes = weeklyMinutes(answers);
    return minutes && *minutes < kEnoughWeeklyMinutes;
}

ScheduleDefinitionState::ScheduleDefinitionState(QObject *parent) : SliderScheduleQuestionsState(parent) {}

QStringList ScheduleDefinitionState::durationLabels() const
{
    static const char *const keys[] = {
        "fiveMin",        "sevenHalfMin",       "tenMin",         "twelveHalfMin",     "fifteenMin",
        "seventeenHalfMin", "twentyMin",        "twentyTwoHalfMin", "twentyFiveMin",   "twentySevenHalfMin",
        "thirtyMin",      "thirtyTwoHalfMin",   "thirtyFiveMin",  "thirtySevenHalfMin", "fortyMin",
        "fortyTwoHalfMin", "fortyFiveMin",      "fortySevenHalfMin", "fiftyMin",       "fiftyTwoHalfMin",
        "fiftyFiveMin",   "fiftySevenHalfMin",  "sixtyMin"};
    QStringList labels;
    for (const char *key : keys)
        labels.append(QString::fromStdString(services::text(std::string("questionnaire.mobilitySchedule.durationLabels.") + key)));
    return labels;
}

bool ScheduleDefinitionState::showsLowVolumeWarning(const Json &answers) const
{
    return mobility_schedule_definition::showsLowVolumeWarning(answers);
}

} // namespace movara::mobility_schedule_definition
