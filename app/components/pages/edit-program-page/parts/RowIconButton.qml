import QtQuick
import QtQuick.Controls
import Movara.Shared

// A row's icon action with its tooltip, light enough for lists of a thousand rows.
Item {
    id: root
    required property string icon
    required property string tip
    signal clicked()

    implicitWidth: 40
    implicitHeight: 40
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.text
        opacity: area.pressed ? 0.16 : area.containsMouse ? 0.08 : 0
    }
    MaterialIcon { anchors.centerIn: parent; name: root.icon; size: Theme.sizes.iconMedium; color: Theme.text }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    ToolTip.visible: area.containsMouse
    ToolTip.text: root.tip
}
