import QtQuick
import Movara.WorkoutLogPage
import Movara.WorkoutLogSections

// The achievements of a workout that was just finished: the evolutions it fulfilled, its new personal
// records (only while personal records are shown at all) and its evolution progress.
Column {
    id: root
    required property WorkoutLogViewModel model

    objectName: "achievementSections"
    visible: root.model.showsAchievements
    spacing: 12

    Loader {
        objectName: "NewlyFulfilledEvolutionsOverview"
        width: root.width
        active: root.model.showsAchievements
        sourceComponent: NewlyFulfilledEvolutionsOverview {
            model: NewlyFulfilledEvolutionsOverviewModel { workoutJson: root.model.workoutJson }
        }
    }
    Loader {
        objectName: "NewPersonalRecordOverview"
        width: root.width
        active: root.model.showsNewRecords
        sourceComponent: NewPersonalRecordOverview {
            model: NewPersonalRecordOverviewModel { workoutJson: root.model.workoutJson }
        }
    }
    Loader {
        objectName: "EvolutionProgressDeltaOverview"
        width: root.width
        active: root.model.showsAchievements
        sourceComponent: EvolutionProgressDeltaOverview {
            model: EvolutionProgressDeltaOverviewModel { workoutJson: root.model.workoutJson }
        }
    }
}
