import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A small square picture of an item: a spinner while it uploads, else the picture, else an add-photo
// icon. A tap asks for a new picture, except while one uploads.
Rectangle {
    id: root
    property bool uploading: false
    property string source
    property real boxSize: 80

    signal tapped()

    implicitWidth: root.boxSize
    implicitHeight: root.boxSize
    radius: 12
    color: Theme.background10
    border.width: 1
    border.color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.2)
    clip: true

    BusyIndicator {
        objectName: "pictureSpinner"
        anchors.centerIn: parent
        visible: root.uploading
        running: visible
        width: 24; height: 24; padding: 0
    }
    Image {
        objectName: "pictureImage"
        anchors.fill: parent
        anchors.margins: 1
        visible: !root.uploading && root.source.length > 0
        source: visible ? root.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    MaterialIcon {
        objectName: "pictureAddIcon"
        anchors.centerIn: parent
        visible: !root.uploading && root.source.length === 0
        name: "add_photo_alternate"
        size: 28
        color: Theme.textAlpha
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.uploading
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
