import QtQuick
import Movara.Shared

// The placeholder of a lecture's card while it loads; its margin stays 16 by 4 whatever inner space it has.
MyCard {
    id: root
    // The space inside the card.
    property real padding: 12

    implicitWidth: 420
    implicitHeight: 80 + 8
    color: Theme.foreground

    Item {
        objectName: "articleSkeletonBody"
        x: 16
        y: 4
        width: root.width - 32
        height: 80
        Row {
            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            height: parent.height - 2 * root.padding
            spacing: 12
            Rectangle {
                width: 56
                height: 56
                anchors.verticalCenter: parent.verticalCenter
                radius: 8
                color: Theme.background05
                MaterialIcon { anchors.centerIn: parent; name: "article"; size: 28; color: Theme.background10 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle { width: 150; height: 16; radius: 4; color: Theme.background05 }
                Rectangle { width: 100; height: 12; radius: 4; color: Theme.background05 }
            }
        }
    }
}
