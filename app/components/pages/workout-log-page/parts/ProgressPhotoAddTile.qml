import QtQuick
import Movara.Shared

// The last tile of the progress photo strip: a framed plus that adds another photo.
Rectangle {
    id: root
    objectName: "progressPhotoAddTile"
    signal tapped()

    width: 100
    height: 100
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: Theme.foreground

    MaterialIcon { anchors.centerIn: parent; name: "add"; size: 32; color: Theme.faintText }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
