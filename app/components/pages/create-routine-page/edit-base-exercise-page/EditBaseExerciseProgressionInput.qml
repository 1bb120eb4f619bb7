import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The "Exercise Progressions" card: the levels in order, reorderable by their handles, and "Add Progression".
MyCard {
    id: root
    required property EditBaseExerciseProgressionInputViewModel model

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
    ColumnLayout {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        CollapsibleCardHeader {
            objectName: "progressionsHeader"
            Layout.fillWidth: true
            title: Texts.editRoutine.editProgressions.title
            expanded: root.model.expanded
            onToggled: root.model.toggleExpanded()
        }
        ColumnLayout {
            objectName: "progressionsContent"
            Layout.fillWidth: true
            visible: root.model.expanded
            spacing: Theme.spacing.s
            Text {
                objectName: "noProgressions"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.isEmpty
                text: Texts.editRoutine.editProgressions.noProgressions
                color: Theme.textAlpha
                font: Theme.bodyMedium.font
            }
            Repeater {
                id: cards
                model: root.model
                delegate: ProgressionCard {
                    id: card
                    required property string progressionId
                    objectName: "progressionCard" + card.index
                    Layout.fillWidth: true
                    color: Theme.background05
                    onNameTapped: root.model.editProgression(card.index)
                    onDeleted: root.model.deleteProgression(card.index)
                    onDropped: dy => root.model.dragFinished(card.index, dy, card.height + column.spacing)
                }
            }
            KitFilledButton {
                objectName: "addProgression"
                Layout.fillWidth: true
                tonal: true
                text: Texts.editRoutine.editProgressions.addProgression.toUpperCase()
                onClicked: root.model.addProgression()
            }
        }
    }
}
