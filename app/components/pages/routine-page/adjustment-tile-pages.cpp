#include "components/pages/routine-page/adjustment-tile-pages.h"

#include "components/pages/routine-page/adjustment-tiles.h"

#include <map>

namespace movara {

namespace {

QUrl page(const char *module, const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), QLatin1String(file)));
}

QUrl questionPage(const char *file)
{
    return page("PersonalProgramQuestionnairePage", file);
}

QUrl mobilityPage(const char *file)
{
    return page("TolvernQuestionnaire", file);
}

} // namespace

AdjustmentTilePage adjustmentTilePage(const std::string &key, bool mobilityEdition)
{
    namespace tile = adjustmentTile;
    AdjustmentTilePage found;
    if (key == tile::programSchedule || key == tile::workoutDuration) {
        found.checksManualVolume = true;
        if (mobilityEdition) {
            found.source = mobilityPage("mobility-questions/mobility-schedule-definition/ProgramScheduleFrequencyPage.qml");
        } else if (key == tile::programSchedule) {
            found.source = questionPage("questions-components-v4/schedule-questions-v4/ProgramSchedulePage.qml");
        } else {
            found.source = questionPage("questions-components-v4/schedule-questions-v4/ProgramScheduleDurationPage.qml");
            found.withDurationOptions = true;
        }
        return found;
    }
    static const std::map<std::string, QUrl> kPages = {
        {tile::goals, questionPage("questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml")},
        {tile::mainLifts, questionPage("questions-components-v4/goals-questions-v4/ProgramMainLiftSelectionPageV4.qml")},
        {tile::skills, page("CalisthenicsSkillsSelection", "ProgramCalisthenicsSkillSelectionPage.qml")},
        {tile::mobility, questionPage("questions-components-v4/mobility-questions-v4/ProgramMobilitySchedulingPageV4.qml")},
        {tile::mobilitySkills, mobilityPage("mobility-questions/MobilityProgramSkillSelectionPage.qml")},
        {tile::mobilityGoals, mobilityPage("mobility-questions/MobilityProgramGoalSelection.qml")},
        {tile::mobilitySports, mobilityPage("mobility-questions/MobilityProgramSportsSelectionPage.qml")},
        {tile::mobilityConditions, mobilityPage("mobility-questions/MobilityProgramConditionsSelection.qml")},
        {tile::trainingPhilosophy, page("RoutinePage", "TrainingPhilosophyPage.qml")},
        {tile::missedWorkoutBehavior, page("RoutinePage", "MissedWorkoutBehaviorPage.qml")},
        {tile::equipment, questionPage("questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml")},
        {tile::injuries,
         questionPage("questions-components-v4/injury-location-selection/InjuryLocationSelectionPage.qml")},
        {tile::muscleGroup, questionPage("questions-components-v4/muslce-group-selection-v4/ProgramPhysiqueGoalsPageV4.qml")},
        {tile::handstandSchedule,
         questionPage("questions-components-v4/handstand-status-questions/ProgramHandstandSchedulePage.qml")},
        {tile::mobilityAreaPrioritization,
         mobilityPage("mobility-questions/mobility-musle-group-selection/MobilityProgramMuscleGroupSelectionPage.qml")},
        {tile::warmupSettings, questionPage("questions-components-v4/warmup-config.page/WarmupConfigListPage.qml")},
        {tile::phaseSelection, questionPage("questions-components-v4/phase-selection/PhaseSelectionPage.qml")},
    };
    if (const auto known = kPages.find(key); known != kPages.end())
        found.source = known->second;
    return found;
}

} // namespace movara
