import QtQuick
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared
import Movara.WorkoutLogSections

// The muscles a performed workout trained and stretched, on the front and back muscle map with the trained /
// stretched filter below it; a tap on a region opens the sheet of its group's sets and exercises, and the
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

        Repeater {
            id: figureSlot
            objectName: "muscleFigureSlot"
            // Keyed by the state: a new workout's state builds a new map, so nothing carries over.
            model: root.model.state ? [root.model.state.key] : []
            delegate: InteractiveAnatomyView {
                objectName: "muscleMap"
                anatomyState: root.model.state
                width: Math.min(column.width, 400)
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            }
        }

        TrainedStretchedFilterRow {
            objectName: "trainedStretchedFilterRow"
            anatomyState: root.model.state
            availableWidth: column.width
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
    // The model may outlive the view (the log keeps one across its layouts): an open sheet ends with it.
    Component.onDestruction: if (sheet.opened) root.model.sheetClosed()
}
