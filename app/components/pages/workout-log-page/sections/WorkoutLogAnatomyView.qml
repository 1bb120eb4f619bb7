import QtQuick
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared
import Movara.WorkoutLogSections

// The muscles a performed workout trained and stretched. The figure's place lists the muscle groups by name
// until the muscle figures take it; a tap on one opens the sheet of its sets and exercises, and the
// selection ends when the sheet closes. Nothing at all without volumes.
Item {
    id: root
    required property WorkoutLogAnatomyViewModel model
    property ExerciseViewActions actions: null

    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : column.implicitHeight + 24
    visible: !root.model.isEmpty

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 16

        Flow {
            id: figureSlot
            objectName: "muscleFigureSlot"
            // A new state for every workout: the slot is rebuilt with it.
            property string stateKey: root.model.state ? root.model.state.key : ""
            width: Math.min(parent.width, 400)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: root.model.muscleGroups
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool selected: root.model.state !== null
                                                     && root.model.state.selectedMuscleGroup === chip.modelData.muscleGroup
                    objectName: "muscleGroup_" + chip.modelData.muscleGroup
                    width: chipText.implicitWidth + 24
                    height: 32
                    radius: 16
                    color: chip.selected ? Theme.primaryAccent
                                         : Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                    border.width: chip.selected ? 2 : 0
                    border.color: Theme.text

                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: chip.modelData.displayName + "  " + chip.modelData.volumeText
                        font: Theme.labelLarge.font
                        color: chip.selected ? Theme.background00 : Theme.text
                    }
                    TapHandler {
                        onTapped: root.model.state.select(chip.modelData.muscleGroup)
                    }
                }
            }
        }

        TrainedStretchedFilterRow {
            objectName: "trainedStretchedFilterRow"
            visible: root.model.showFilterRow
            anatomyState: root.model.state
            width: Math.min(parent.width, 450)
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    MuscleGroupSheet {
        id: sheet
        objectName: "muscleGroupSheet"
        look: root.model.sheet
        actions: root.actions
        onClosed: root.model.sheetClosed()
    }

    Connections {
        target: root.model
        function onSheetRequested() { sheet.open() }
    }
}
