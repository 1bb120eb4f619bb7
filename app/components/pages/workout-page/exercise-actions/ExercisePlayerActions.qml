import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// The row of actions under an exercise of the running workout; it scrolls sideways when it is wider than
// the page, and takes no room when it holds nothing.
Flickable {
    id: root
    required property ExercisePlayerActionsViewModel model

    objectName: "exercisePlayerActions"
    implicitHeight: row.children.length > 1 ? 40 : 0
    visible: implicitHeight > 0
    contentWidth: row.implicitWidth + 16
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.model.actions
            delegate: KitFilledButton {
                required property var modelData
                objectName: "action_" + modelData.key
                tonal: true
                implicitHeight: 36
                iconName: modelData.busy ? "" : modelData.icon
                text: modelData.label
                enabled: modelData.enabled
                onClicked: root.model.trigger(modelData.key)
                BusyIndicator {
                    visible: parent.modelData.busy
                    running: visible
                    width: 16
                    height: 16
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
