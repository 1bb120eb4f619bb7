import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// "DELETE WORKOUT LOG" at the end of the log, for the workout's creator.
Item {
    id: root
    required property WorkoutLogViewModel model

    visible: root.model.canDelete
    implicitHeight: root.model.canDelete ? button.implicitHeight + 20 : 0

    Button {
        id: button
        objectName: "deleteWorkoutLog"
        x: 10
        y: 10
        width: root.width - 20
        flat: true
        enabled: !root.model.busy
        contentItem: Item {
            implicitHeight: label.implicitHeight
            Row {
                anchors.centerIn: parent
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "delete"; size: 20; color: Theme.error }
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.deleteText
                    font: Theme.labelLarge.font
                    color: Theme.error
                }
            }
        }
        onClicked: root.model.deleteLog()
    }
}
