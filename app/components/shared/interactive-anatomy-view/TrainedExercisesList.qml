import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The exercises of one kind of a muscle-group sheet: preview, name, completed sets and the tutor button.
// It does not scroll by itself; the sheet does.
Column {
    id: root
    required property var exercises
    property ExerciseViewActions actions: null

    Repeater {
        model: root.exercises
        delegate: Row {
            id: row
            required property var modelData
            objectName: "trainedExercise"
            width: root.width
            spacing: 16
            bottomPadding: 8

            MyCard {
                width: 90
                height: 90
                Image {
                    width: 90
                    height: 90
                    source: row.modelData.previewUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
            Column {
                width: row.width - 90 - 16 - (tutor.visible ? tutor.width + 16 : 0)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "exerciseName"
                    width: parent.width
                    text: row.modelData.name
                    font: Theme.titleMedium.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "exerciseSets"
                    text: row.modelData.setsText
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
            }
            PresetTutorButton {
                id: tutor
                visible: row.modelData.hasTutor
                anchors.verticalCenter: parent.verticalCenter
                exercise: row.modelData.exercise
                actions: root.actions
            }
        }
    }
}
