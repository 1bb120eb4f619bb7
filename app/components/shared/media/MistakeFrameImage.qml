import QtQuick
import QtQuick.Controls
import Movara.Shared

// The annotated video frame of a common mistake: a 200-high framed picture that opens full screen on a tap
// once its address is known; nothing at all when the stored frame cannot be found.
Item {
    id: root
    required property string storageUrl

    MistakeFrameImageViewModel {
        id: frame
        storageUrl: root.storageUrl
    }

    implicitWidth: frame.failed ? 0 : 320
    implicitHeight: frame.failed ? 0 : 200
    visible: !frame.failed

    Rectangle {
        id: box
        objectName: "mistakeFrameBox"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(Theme.textAlpha, 0.18)
        clip: true

        BusyIndicator {
            objectName: "mistakeFrameProgress"
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: !frame.resolved
            running: visible
        }
        Image {
            objectName: "mistakeFrameImage"
            anchors.fill: parent
            anchors.margins: 1
            visible: frame.resolved
            source: frame.downloadUrl
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        MouseArea {
            objectName: "mistakeFrameTap"
            anchors.fill: parent
            enabled: frame.resolved
            cursorShape: frame.resolved ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: fullScreen.open()
        }
    }

    KitPopup {
        id: fullScreen
        objectName: "mistakeFrameFullScreen"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        padding: 0
        background: Rectangle { color: "black" }

        Flickable {
            id: pan
            anchors.fill: parent
            contentWidth: Math.max(width, zoomed.width * zoomed.scale)
            contentHeight: Math.max(height, zoomed.height * zoomed.scale)
            clip: true
            Image {
                id: zoomed
                width: pan.width
                height: pan.height
                source: frame.downloadUrl
                fillMode: Image.PreserveAspectFit
                PinchHandler { target: zoomed; minimumScale: 1; maximumScale: 4 }
            }
        }
        AbstractButton {
            objectName: "mistakeFrameBack"
            x: Theme.spacing.s
            y: Theme.spacing.s
            padding: Theme.spacing.s
            onClicked: fullScreen.close()
            contentItem: MaterialIcon { name: "arrow_back"; color: "white" }
        }
    }

    Component.onCompleted: frame.start()
}
