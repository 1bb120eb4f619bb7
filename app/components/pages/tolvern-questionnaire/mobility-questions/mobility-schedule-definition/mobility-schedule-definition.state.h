#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/slider-schedule-questions.state.h"

#include <optional>

namespace movara::mobility_schedule_definition {

/// Minutes of a stretching session for a slider stop: 5 and 2.5 more per stop.
double sessionMinutes(int stop);
/// Stretching minutes a week: training days times session minutes; none while no length is stored. A
/// weekly count gives no days; with a custom split a day counts when it keeps a component besides mobility
/// and handstand, over both weeks of an A/B split.
std::optional<double> weeklyMinutes(const Json &answers);
/// The advice to stretch more, below 70 minutes a week; never while no length is stored.
bool showsLowVolumeWarning(const Json &answers);

/// The mobility questionnaire's schedule questions.
class ScheduleDefinitionState : public SliderScheduleQuestionsState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ScheduleDefinitionState(QObject *parent = nullptr);

    /// "~5 min." to "~60 min." in steps of 2.5, 23 stops.
    QStringList durationLabels() const override;

protected:
    bool showsLowVolumeWarning(const Json &answers) const override;
};

} // namespace movara::mobility_schedule_definition
