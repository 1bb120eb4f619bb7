import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.MlCapturePage

// "Leave" on every device; then the main device's buttons for the status, or the status on a secondary one.
Rectangle {
    id: root
    required property MlCapturePageViewModel model

    implicitHeight: 72
    color: "black"

    Button {
        objectName: "leaveButton"
        anchors { left: parent.left; leftMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        flat: true
        text: "Leave"
        icon.source: ""
        Material.foreground: "#BDBDBD"
        onClicked: root.model.act("leave")
    }
    Row {
        objectName: "mainControls"
        anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.s
        visible: root.model.isMain
        Repeater {
            model: root.model.controls
            Button {
                required property var modelData
                objectName: "control_" + (modelData.action === "" ? "wait" : modelData.action)
                text: modelData.text
                enabled: modelData.enabled
                flat: modelData.outlined
                highlighted: !modelData.outlined
                Material.accent: modelData.color
                Material.foreground: modelData.outlined ? modelData.color : "white"
                font.bold: true
                font.pixelSize: 18
                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 48
                    radius: 24
                    color: parent.modelData.outlined ? "transparent" : parent.modelData.color
                    border.width: parent.modelData.outlined ? 2 : 0
                    border.color: parent.modelData.color
                }
                onClicked: root.model.act(modelData.action)
            }
        }
    }
    Text {
        objectName: "secondaryStatus"
        anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        visible: !root.model.isMain
        text: root.model.statusLabel
        font: Theme.titleMedium.font
        color: "white"
    }
}
