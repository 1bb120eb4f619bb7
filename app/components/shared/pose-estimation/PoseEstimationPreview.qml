import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PoseEstimation

// The live camera with the detected skeleton; a progress indicator until a camera is open, and why there is
// none when none can be.
Item {
    id: root
    objectName: "poseEstimationPreview"
    // Tests hand in a model over their own camera; the App follows the running workout's camera.
    property PoseEstimationPreviewModel model: ownModel

    PoseEstimationPreviewModel { id: ownModel }

    BusyIndicator {
        objectName: "cameraProgress"
        anchors.centerIn: parent
        visible: !root.model.ready && root.model.unavailableText.length === 0
        running: visible
    }
    Text {
        objectName: "cameraUnavailable"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing.l
        visible: text.length > 0
        text: root.model.unavailableText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }

    Rectangle {
        id: cameraBox
        objectName: "cameraBox"
        visible: root.model.ready
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * root.model.aspectRatio)
        height: width / root.model.aspectRatio
        color: root.model.frameColor

        PosePainter {
            objectName: "posePainter"
            anchors.fill: parent
            visible: root.model.showsSkeleton
            poses: root.model.poses
            imageSize: root.model.imageSize
            imageRotation: root.model.imageRotation
            lensDirection: root.model.lensDirection
            minLikelihood: root.model.minLikelihood
        }
    }
}
