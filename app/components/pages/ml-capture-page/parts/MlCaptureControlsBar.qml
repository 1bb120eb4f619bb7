import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.MlCapturePage

// "Leave" on every device; then the main device's buttons for the status, or the status on a secondary one.
Rectangle {
    id: root
    required property MlCapturePageViewModel model

    implicitHeight: 72
    color: "black"

    Button {
        id: leave
        objectName: "leaveButton"
        anchors { left: parent.left; leftMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        flat: true
        text: Texts.devTools.mlCapture.leave
        contentItem: Row {
            spacing: Theme.spacing.xs
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "close"; color: "#BDBDBD" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: leave.text
                font: Theme.labelLarge.font
                color: "#BDBDBD"
            }
        }
        onClicked: root.model.act("leave")
    }
    Row {
        objectName: "mainControls"
        anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.s
        visible: root.model.isMain
        Repeater {
            model: root.model.controls
            MlCaptureFilledButton {
                required property var modelData
                objectName: "control_" + (modelData.action === "" ? "wait" : modelData.action)
                text: modelData.text
                enabled: modelData.enabled
                outlined: modelData.outlined
                fill: modelData.color
                writing: "white"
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
