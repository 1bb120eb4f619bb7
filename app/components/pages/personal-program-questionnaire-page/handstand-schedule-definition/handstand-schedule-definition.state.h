#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/slider-schedule-questions.state.h"

namespace movara::handstand_schedule_definition {

/// The handstand questionnaire's schedule questions.
class ScheduleDefinitionState : public SliderScheduleQuestionsState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ScheduleDefinitionState(QObject *parent = nullptr);

    /// "~15 min." to "~60 min." in steps of 5, 10 stops, fixed English texts.
    QStringList durationLabels() const override;
};

} // namespace movara::handstand_schedule_definition
