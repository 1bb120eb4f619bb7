import QtQuick
import Movara.Shared

// A picture box of the organisation's own images: the picture cropped to fill, else an add-photo icon
// above an optional hint. A tap asks for a picture.
Rectangle {
    id: root
    property string source
    property string hint
    property int iconSize: 48

    signal tapped()

    radius: 12
    color: Theme.background05
    clip: true

    Image {
        objectName: "boxImage"
        anchors.fill: parent
        visible: root.source.length > 0
        source: visible ? root.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Column {
        anchors.centerIn: parent
        visible: root.source.length === 0
        spacing: 4
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "add_photo_alternate"
            size: root.iconSize
            color: Theme.textAlpha
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hint.length > 0
            text: root.hint
            font: Theme.bodySmall.font
            color: Theme.textAlpha
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
