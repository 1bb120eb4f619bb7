import QtQuick
import Movara.WorkoutLogPage

// The achievements of a workout that was just finished: the evolutions it fulfilled, its new personal
// records (only while personal records are shown at all) and its evolution progress.
Column {
    id: root
    required property WorkoutLogViewModel model

    objectName: "achievementSections"
    visible: root.model.showsAchievements
    spacing: 12

    WorkoutLogSectionSlot {
        width: root.width
        sectionName: "NewlyFulfilledEvolutionsOverview"
        shown: root.model.showsAchievements
        workout: root.model.workoutJson
    }
    WorkoutLogSectionSlot {
        width: root.width
        sectionName: "NewPersonalRecordOverview"
        shown: root.model.showsNewRecords
        workout: root.model.workoutJson
    }
    WorkoutLogSectionSlot {
        width: root.width
        sectionName: "EvolutionProgressDeltaOverview"
        shown: root.model.showsAchievements
        workout: root.model.workoutJson
    }
}
