import QtQuick
import Movara.Shared
import Movara.WorkoutLogPage
import Movara.WorkoutLogSections

// The exercises of the log with their sets, or the cardio summary of a cardio or follow-along workout.
Item {
    id: root
    required property WorkoutLogViewModel model

    implicitHeight: root.model.showsCardioSummary ? cardio.implicitHeight : list.implicitHeight

    Loader {
        id: cardio
        objectName: "CardioWorkoutSummary"
        width: root.width
        active: root.model.showsCardioSummary
        sourceComponent: CardioWorkoutSummary {
            model: CardioWorkoutSummaryModel { workoutJson: root.model.workoutJson }
        }
    }
    WorkoutSummaryList {
        id: list
        objectName: "summaryList"
        visible: !root.model.showsCardioSummary
        width: root.width
        summary: root.model.summary
        actions: root.model.summaryActions
    }
}
