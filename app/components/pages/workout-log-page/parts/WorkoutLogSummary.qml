import QtQuick
import Movara.Shared
import Movara.WorkoutLogPage

// The exercises of the log with their sets, or the cardio summary of a cardio or follow-along workout.
Item {
    id: root
    required property WorkoutLogViewModel model

    implicitHeight: root.model.showsCardioSummary ? cardio.implicitHeight : list.implicitHeight

    WorkoutLogSectionSlot {
        id: cardio
        width: root.width
        sectionName: "CardioWorkoutSummary"
        shown: root.model.showsCardioSummary
        workout: root.model.workoutJson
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
