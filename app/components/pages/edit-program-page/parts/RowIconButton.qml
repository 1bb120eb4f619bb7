import QtQuick
import QtQuick.Controls
import Movara.Shared

// A row's icon action with its tooltip, light enough for lists of a thousand rows: the tooltip is shown by
// call on hover rather than bound, so a row makes no tooltip of its own until the pointer rests on it.
MouseArea {
    id: root
    required property string icon
    required property string tip

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    onContainsMouseChanged: containsMouse ? ToolTip.show(tip) : ToolTip.hide()

    Rectangle {
        anchors.fill: parent
        visible: root.containsMouse
        radius: width / 2
        color: Theme.text
        opacity: root.pressed ? 0.16 : 0.08
    }
    MaterialIcon { anchors.centerIn: parent; name: root.icon; size: Theme.sizes.iconMedium; color: Theme.text }
}
