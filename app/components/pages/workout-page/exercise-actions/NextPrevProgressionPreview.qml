import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The easier and the harder level around the running exercise's progression, with a step down or up and
// the way to the full choice; nothing without progressions.
MyCard {
    id: root
    required property NextPrevProgressionPreviewViewModel model

    objectName: "progressionPreview"
    visible: root.model.hasProgressions
    // The owner gives the card its width; the content's width follows it, never the other way round.
    implicitWidth: 360
    implicitHeight: root.model.hasProgressions ? column.implicitHeight + 24 : 0

    component Neighbour: RowLayout {
        id: neighbour
        required property string label
        required property string name
        required property string thumbnail
        required property string actionText
        required property string actionName
        signal pressed()
        spacing: 12
        MyCard {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            radius: 12
            clip: true
            color: Theme.background05
            Image {
                anchors.fill: parent
                source: neighbour.thumbnail
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: neighbour.label
                font: Theme.labelSmall.font
                color: Theme.textAlpha
            }
            Text {
                objectName: neighbour.actionName + "Name"
                Layout.fillWidth: true
                text: neighbour.name
                font: Theme.titleSmall.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            KitFilledButton {
                objectName: neighbour.actionName
                Layout.alignment: Qt.AlignRight
                tonal: true
                implicitHeight: 32
                text: neighbour.actionText
                onClicked: neighbour.pressed()
            }
        }
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: Texts.workout.progressionSelection.exerciseProgressions
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.text
            }
            Button {
                objectName: "viewAllProgressions"
                flat: true
                text: Texts.workout.progressionSelection.viewAll + "  ›"
                Material.foreground: Theme.primaryAccent
                onClicked: root.model.viewAll()
            }
        }
        Neighbour {
            Layout.fillWidth: true
            visible: root.model.hasPrevious
            label: Texts.workout.progressionSelection.previousProgression
            name: root.model.previousName
            thumbnail: root.model.previousThumbnail
            actionText: Texts.workout.progressionSelection.regress
            actionName: "regress"
            onPressed: root.model.regress()
        }
        Rectangle {
            objectName: "progressionDivider"
            visible: root.model.showsDivider
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.foreground
        }
        Neighbour {
            Layout.fillWidth: true
            visible: root.model.hasNext
            label: Texts.workout.progressionSelection.nextProgression
            name: root.model.nextName
            thumbnail: root.model.nextThumbnail
            actionText: Texts.workout.progressionSelection.progress
            actionName: "progress"
            onPressed: root.model.progress()
        }
    }
}
