import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// How to perform the running exercise: its cues, common mistakes and muscles, with the spoken cues in the
// corner and the way to the exercise's page; nothing without cues and muscles.
MyCard {
    id: root
    required property ExerciseFormCuesViewModel model

    objectName: "exerciseFormCues"
    visible: root.model.isShown
    // The owner gives the card its width; the content's width follows it, never the other way round.
    implicitWidth: 360
    implicitHeight: root.model.isShown ? column.implicitHeight + 24 : 0

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 16
        Item {
            visible: root.model.cues !== ""
            Layout.fillWidth: true
            Layout.rightMargin: root.model.audioUrl !== "" ? 36 : 0
            implicitHeight: cues.implicitHeight
            clip: true
            Behavior on implicitHeight { NumberAnimation { duration: 200 } }
            MyMarkdownText {
                id: cues
                objectName: "formCuesText"
                width: parent.width
                text: root.model.cues
            }
        }
        CommonMistakesList {
            Layout.fillWidth: true
            mistakes: root.model.mistakes
        }
        Text {
            objectName: "exerciseInformationTitle"
            visible: root.model.cues === ""
            text: Texts.workout.exerciseInformation
            font: Theme.titleSmall.font
            color: Theme.text
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            AnatomyDetailView {
                visible: root.model.hasMuscles
                width: implicitWidth
                height: implicitHeight
                cardWidth: 60
                cardHeight: 60
                imageOnly: true
                wrap: true
                primaryMuscleGroups: root.model.primaryMuscleGroups
                secondaryMuscleGroups: root.model.secondaryMuscleGroups
                primaryStretchedMuscleGroups: root.model.primaryStretchedMuscleGroups
                secondaryStretchedMuscleGroups: root.model.secondaryStretchedMuscleGroups
            }
            KitFilledButton {
                objectName: "learnMore"
                tonal: true
                iconName: "school"
                text: Texts.workout.learnMore
                onClicked: root.model.learnMore()
            }
        }
    }
    FormCuesPlayButton {
        visible: root.model.audioUrl !== ""
        url: root.model.audioUrl
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
    }
}
