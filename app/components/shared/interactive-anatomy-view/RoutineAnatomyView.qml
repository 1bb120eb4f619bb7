import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The muscle map of one routine: its sets per muscle group on the front and back figures with the trained /
// stretched filter, and the sheet of a tapped group; the selection ends when the sheet closes.
Item {
    id: root
    required property RoutineAnatomyViewModel model
    property ExerciseViewActions actions: null
    /// Space the page's header takes over the top of the view.
    property real topInset: 0
    readonly property alias sheet: sheet

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + root.topInset + 16
        clip: true

        Column {
            id: column
            y: root.topInset + 8
            width: Math.min(root.width - 16, root.Window.height > 0 ? root.Window.height : root.width)
            anchors.horizontalCenter: parent.horizontalCenter

            Item { width: 1; height: 16 }
            InteractiveAnatomyView {
                objectName: "routineMuscleMap"
                anatomyState: root.model.state
                width: Math.min(column.width, 0.7 * (root.Window.height > 0 ? root.Window.height : 800))
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item { width: 1; height: 16 }
            TrainedStretchedFilterRow {
                objectName: "routineTrainedStretchedFilterRow"
                anatomyState: root.model.state
                availableWidth: column.width
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item { width: 1; height: 16 }
            Text {
                objectName: "routineMapHint"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.model.hint
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
    }

    MuscleGroupSheet {
        id: sheet
        objectName: "routineMuscleGroupSheet"
        look: root.model.sheet
        actions: root.actions
        onClosed: root.model.sheetClosed()
    }

    Connections {
        target: root.model
        function onSheetRequested() { sheet.open() }
    }
}
