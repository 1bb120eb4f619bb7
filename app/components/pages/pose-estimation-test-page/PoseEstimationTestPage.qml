import QtQuick
import QtQuick.Controls.Material
import QtMultimedia
import Movara.Shared
import Movara.Texts
import Movara.PoseEstimation
import Movara.PoseEstimationTestPage

// The developer page that tries the pose detector: the workout camera's preview in camera mode, a picked
// video with the detected skeleton over it in video mode.
Rectangle {
    id: root
    required property PoseEstimationTestPageViewModel model
    objectName: "poseEstimationTestPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "poseTestBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "poseTestTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            ToolButton {
                objectName: "pickVideo"
                ToolTip.visible: hovered
                ToolTip.text: Texts.devTools.poseTest.pickVideo
                contentItem: MaterialIcon { name: "video_library"; color: Theme.appBarForeground }
                onClicked: root.model.pickVideo()
            }
            ToolButton {
                objectName: "switchCamera"
                visible: !root.model.videoMode
                contentItem: MaterialIcon { name: "cameraswitch"; color: Theme.appBarForeground }
                onClicked: root.model.switchCamera()
            }
            ToolButton {
                objectName: "switchToCamera"
                visible: root.model.videoMode
                ToolTip.visible: hovered
                ToolTip.text: Texts.devTools.poseTest.switchToCamera
                contentItem: MaterialIcon { name: "photo_camera"; color: Theme.appBarForeground }
                onClicked: root.model.initCamera()
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        BusyIndicator {
            objectName: "poseTestProgress"
            anchors.centerIn: parent
            visible: root.model.showsProgress
            running: visible
        }
        Text {
            objectName: "poseTestProblem"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing.l
            visible: text.length > 0
            text: root.model.problem
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }

        PoseEstimationPreview {
            objectName: "poseTestCameraPreview"
            anchors.fill: parent
            visible: root.model.showsCameraPreview
        }

        Item {
            objectName: "poseTestVideo"
            visible: root.model.showsVideo
            anchors.centerIn: parent
            width: Math.min(body.width, body.height * root.model.videoAspectRatio)
            height: width / root.model.videoAspectRatio

            VideoOutput {
                id: surface
                anchors.fill: parent
                fillMode: VideoOutput.Stretch
            }
            Binding {
                target: root.model.mediaPlayer
                property: "videoOutput"
                value: surface
                when: root.model.mediaPlayer !== null
            }
            PosePainter {
                objectName: "poseTestPainter"
                anchors.fill: parent
                visible: root.model.showsSkeleton
                poses: root.model.poses
                imageSize: root.model.frameSize
                imageRotation: 0
                lensDirection: PosePainter.Back
            }
        }
    }
}
