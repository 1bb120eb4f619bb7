import QtQuick
import Movara.Shared

// The video slot of a set row: the camera when the set has a recording that can be played.
Item {
    id: root
    required property summarySetRowLook row

    implicitWidth: 50
    implicitHeight: 20

    SummaryVideoCheck {
        id: check
        row: root.row
    }
    MaterialIcon {
        objectName: "cameraIcon"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: check.showIcon
        name: "videocam"
        size: 20
        color: Theme.text
    }
}
