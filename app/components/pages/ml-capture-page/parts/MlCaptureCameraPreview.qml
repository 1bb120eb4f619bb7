import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.MlCapturePage

// The camera's picture in its proportions with the switch-camera button, or "Initializing camera…".
Rectangle {
    id: root
    required property MlCapturePageViewModel model

    color: "black"

    Text {
        objectName: "previewInitializing"
        anchors.centerIn: parent
        visible: !root.model.previewReady
        text: Texts.devTools.mlCapture.initializingCamera
        font: Theme.bodyMedium.font
        color: "white"
    }
    Rectangle {
        objectName: "previewBox"
        visible: root.model.previewReady
        anchors.centerIn: parent
        // The box's width over its height is the preview's height over its width.
        readonly property real ratio: root.model.previewAspect
        width: Math.min(root.width, root.height * ratio)
        height: width / ratio
        color: "#1E1E1E"
    }
    RoundButton {
        objectName: "switchCameraButton"
        visible: root.model.previewReady
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing.s }
        enabled: root.model.switchCameraEnabled
        Material.background: "#CC212121"
        ToolTip.visible: hovered
        ToolTip.text: Texts.devTools.mlCapture.switchCamera
        contentItem: MaterialIcon { name: "cameraswitch"; color: parent.enabled ? "white" : "#757575" }
        onClicked: root.model.act("switchCamera")
    }
}
