import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.MlCapturePage

// The screen of the joined session: the clip strip, the camera and the bar of controls.
Item {
    id: root
    required property MlCapturePageViewModel model

    MlCaptureClipsStrip {
        id: strip
        objectName: "clipsStrip"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        model: root.model
    }
    MlCaptureCameraPreview {
        objectName: "cameraPreview"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: bar.top }
        model: root.model
    }
    MlCaptureControlsBar {
        id: bar
        objectName: "controlsBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        model: root.model
    }
}
