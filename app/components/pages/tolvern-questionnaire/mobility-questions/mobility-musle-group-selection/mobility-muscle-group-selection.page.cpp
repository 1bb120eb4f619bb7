#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-musle-group-selection/mobility-muscle-group-selection.page.h"

#include <cstring>

namespace movara::mobility_questions {

using muscle_group_selection_v4::MuscleGroupOption;

const std::vector<MuscleGroupOption> &mobilityPriorityAreas()
{
    // The single workout's areas, but the shoulders are named with the whole girdle here.
    static const std::vector<MuscleGroupOption> areas = [] {
        std::vector<MuscleGroupOption> named = muscle_group_selection_v4::mobilityMuscleGroups();
        for (MuscleGroupOption &area : named)
            if (std::strcmp(area.key, "shoulders") == 0)
                area.labelKey = "questionnaire.goals.mobilityAreas.shoulderGirdle";
        return named;
    }();
    return areas;
}

Json defaultMobilityPriorities()
{
    Json defaults = Json::object();
    for (const MuscleGroupOption &area : mobilityPriorityAreas())
        defaults[area.key] = 1.0;
    // An integer, as the other questionnaires store it.
    defaults["forearms_wrists"] = 0;
    return defaults;
}

MobilityProgramMuscleGroupSelectionState::MobilityProgramMuscleGroupSelectionState(QObject *parent)
    : MuscleGroupPriorityPage("mobilityMuscleGroupPriorities", mobilityPriorityAreas(), defaultMobilityPriorities(), 0.0,
                              parent)
{
}

} // namespace movara::mobility_questions
