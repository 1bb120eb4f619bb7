#include "components/pages/personal-program-questionnaire-page/handstand-schedule-definition/handstand-schedule-definition.state.h"

namespace movara::handstand_schedule_definition {

ScheduleDefinitionState::ScheduleDefinitionState(QObject *parent) : SliderScheduleQuestionsState(parent) {}

QStringList ScheduleDefinitionState::durationLabels() const
{
    QStringList labels;
    for (int minutes = 15; minutes <= 60; minutes += 5)
        labels.append(QStringLiteral("~%1 min.").arg(minutes));
    return labels;
}

} // namespace movara::handstand_schedule_definition
