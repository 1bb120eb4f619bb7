#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.page.h"

namespace movara::mobility_questions {

/// The nine mobility areas of the priority sliders, in the order shown.
const std::vector<muscle_group_selection_v4::MuscleGroupOption> &mobilityPriorityAreas();
/// The priorities stored when the answers hold none: every area 1.0 but the forearms and wrists, 0.
Json defaultMobilityPriorities();

/// The mobility areas' priorities ("mobilityMuscleGroupPriorities"), 0 to 150 % each. An area the stored
/// map lacks shows at 0 until its slider moves.
class MobilityProgramMuscleGroupSelectionState : public muscle_group_selection_v4::MuscleGroupPriorityPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MobilityProgramMuscleGroupSelectionState(QObject *parent = nullptr);
};

} // namespace movara::mobility_questions
