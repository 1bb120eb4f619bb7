import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// The running-workout editor: the workout's exercise list with the add-exercise button; done hands the
// edited copy back.
Item {
    id: root
    required property EditWorkoutPageViewModel model

    Rectangle { anchors.fill: parent; color: Theme.background00 }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "backButton"
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.leave()
        }
        Text {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: Texts.editRoutine.editWorkout
            color: Theme.text
            font: Theme.titleMedium.font
            elide: Text.ElideRight
        }
        ToolButton {
            objectName: "doneButton"
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.save()
        }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        CreateRoutineExerciseForm {
            objectName: "exerciseForm"
            anchors.fill: parent
            visible: !root.model.isEmpty
            model: root.model.exerciseList
        }
        Column {
            objectName: "emptyState"
            visible: root.model.isEmpty
            anchors.centerIn: parent
            spacing: Theme.spacing.s
            Text {
                objectName: "emptyTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.emptyTitle
                color: root.model.showExerciseError ? Theme.error : Theme.text
                font: Theme.titleMedium.font
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text { text: Texts.editRoutine.exerciseDragList.addFirstExercise; color: Theme.textAlpha; font: Theme.bodyMedium.font }
                MaterialIcon { name: "add"; size: 18; color: Theme.textAlpha }
                Text { text: Texts.editRoutine.exerciseDragList.button; color: Theme.textAlpha; font: Theme.bodyMedium.font }
            }
        }
        AddExercisePopupButton {
            objectName: "addExercise"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing.l }
            model: root.model.addMenu
        }
    }
}
