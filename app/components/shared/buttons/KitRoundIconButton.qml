import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A round button with one symbol; `highlighted` fills it in the accent, as a switch that is on. It draws its own
// face: the style's raised face is a shader effect, which the software renderer leaves out.
RoundButton {
    id: root
    required property string iconName
    property real iconSize: Theme.sizes.iconMedium

    background: Rectangle {
        implicitWidth: Theme.sizes.control
        implicitHeight: Theme.sizes.control
        radius: height / 2
        color: root.highlighted ? Theme.primaryAccent : root.hovered || root.down ? Theme.background10 : "transparent"
        opacity: root.enabled ? 1 : 0.5
    }
    contentItem: MaterialIcon {
        name: root.iconName
        size: root.iconSize
        color: root.highlighted ? Theme.colorForBackground(Theme.primaryAccent) : Theme.text
    }
}
