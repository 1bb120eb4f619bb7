import QtQuick
import Movara.Shared

// One tempo phase: the symbol in grey, the same symbol in the accent colour over it for the share that is
// still to run (clipped from the left), and the phase's seconds on top.
Item {
    id: root
    required property var icon
    property real size: 40

    implicitWidth: root.size + 8
    implicitHeight: root.size + 8

    Item {
        anchors.fill: parent
        anchors.margins: 4

        MaterialIcon {
            objectName: "stateSymbol"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon.symbol
            size: root.size
            color: "#616161"
            opacity: 0.7
        }
        Item {
            objectName: "stateAccent"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.size * root.icon.accentFraction
            height: root.size
            clip: true
            visible: root.icon.accentFraction > 0
            MaterialIcon {
                anchors.right: parent.right
                name: root.icon.symbol
                size: root.size
                color: Theme.primaryAccentLight
            }
        }
        Text {
            objectName: "stateSeconds"
            anchors.centerIn: parent
            text: root.icon.secondsText
            color: "white"
            font.pixelSize: 16
            font.weight: Font.Medium
        }
    }
}
