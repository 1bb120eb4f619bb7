import QtQuick
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared

// The logged exercises of a performed workout, one summary card each: a spinner while the workout is
// still loading, and a notice for a workout without any exercise.
Item {
    id: root
    required property workoutSummaryLook summary
    property ExerciseSummaryActions actions: null
    property ExerciseViewActions viewActions: null

    implicitWidth: 360
    implicitHeight: root.summary.empty ? emptyText.implicitHeight : list.implicitHeight

    Text {
        id: emptyText
        objectName: "noWorkoutLogs"
        visible: root.summary.empty
        anchors.centerIn: parent
        text: Texts.app.workoutLogPage.noWorkoutLogsAvailable
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Column {
        id: list
        visible: !root.summary.empty
        width: root.width

        Item {
            visible: root.summary.loading
            width: parent.width
            height: visible ? 200 : 0
            BusyIndicator {
                objectName: "summarySpinner"
                anchors.centerIn: parent
                running: root.summary.loading
            }
        }
        Text {
            objectName: "clickToExpandHint"
            text: Texts.workout.workoutSummary.clickToExpandLogs
            font.italic: true
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            color: Theme.text
            bottomPadding: 8
        }
        Repeater {
            model: root.summary.exercises
            delegate: ExerciseSummaryItem {
                required property var modelData
                width: list.width
                exercise: modelData
                actions: root.actions
                viewActions: root.viewActions
                bottomGap: 8
            }
        }
    }
}
