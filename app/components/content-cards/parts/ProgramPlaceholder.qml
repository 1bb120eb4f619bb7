import QtQuick
import Movara.Shared

// The placeholder of a program reference while its schedule loads.
Item {
    implicitWidth: 420
    implicitHeight: 140
    Row {
        x: 12
        y: 12
        height: parent.height - 24
        spacing: 12
        Rectangle {
            width: parent.height
            height: parent.height
            radius: 8
            color: Theme.background05
            MaterialIcon { anchors.centerIn: parent; name: "calendar_month"; size: 48; color: Theme.background10 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle { width: 150; height: 20; radius: 4; color: Theme.background05 }
            Rectangle { width: 100; height: 14; radius: 4; color: Theme.background05 }
        }
    }
}
