import QtQuick
import Movara.Shared

// A person's picture cut to a circle, drawn on a canvas so that it shows with every scene renderer (a
// shader mask draws nothing in the software one); a person symbol while there is no picture to show.
Item {
    id: root
    required property string url
    property real size: 40

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.background10
    }
    Canvas {
        id: canvas
        objectName: "avatarPicture"
        anchors.fill: parent
        property bool ready: false
        onPaint: {
            const context = getContext("2d")
            context.reset()
            if (!canvas.ready)
                return
            context.beginPath()
            context.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
            context.closePath()
            context.clip()
            context.drawImage(root.url, 0, 0, width, height)
        }
        onImageLoaded: { canvas.ready = canvas.isImageLoaded(root.url); requestPaint() }
    }
    // A picture the canvas holds already (shown on an earlier card) announces no load again.
    function load() {
        canvas.ready = false
        if (root.url.length > 0) {
            canvas.loadImage(root.url)
            canvas.ready = canvas.isImageLoaded(root.url)
        }
        canvas.requestPaint()
    }
    onUrlChanged: root.load()
    Component.onCompleted: root.load()
    MaterialIcon {
        objectName: "avatarFallback"
        anchors.centerIn: parent
        visible: !canvas.ready
        name: "person"
        size: root.size * 0.6
        color: Theme.textAlpha
    }
}
