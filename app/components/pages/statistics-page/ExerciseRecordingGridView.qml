import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage

// The preview's grid of recorded sets (two rows at most): a card per set, laid out at its full height inside
// the statistics page; a card opens the set's note page.
Item {
    id: root
    required property ExerciseRecordingGridViewModel model
    readonly property real cell: root.model.columns > 0
        ? (root.width - (root.model.columns - 1) * 8) / root.model.columns : root.width

    objectName: "exerciseRecordingGridView"
    implicitHeight: root.model.ready ? grid.height : 64

    Binding {
        target: root.model
        property: "screenWidth"
        value: root.Window.window ? root.Window.window.width : root.width
    }

    // The indicators are made only while they turn: the preview mostly opens with its recordings in hand.
    Loader {
        anchors.centerIn: parent
        active: !root.model.ready
        sourceComponent: BusyIndicator { running: true }
    }

    Grid {
        id: grid
        visible: root.model.ready
        columns: Math.max(1, root.model.columns)
        spacing: 8

        Repeater {
            model: root.model.cards
            delegate: ExerciseRecordingCard {
                grid: root.model
                width: root.cell
                height: root.cell
            }
        }
        // While a page loads: a cell with a progress indicator 32 pixels below its top.
        Item {
            visible: root.model.isLoading
            width: root.cell
            height: visible ? 72 : 0
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                active: parent.visible
                sourceComponent: BusyIndicator { objectName: "recordingGridLoading"; running: true }
            }
        }
    }
}
