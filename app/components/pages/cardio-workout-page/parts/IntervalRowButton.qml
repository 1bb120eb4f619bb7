import QtQuick
import QtQuick.Controls
import Movara.Shared

// An action of an interval row: a round icon with its hover circle and tool tip, taken by a click or by
// space while it has the focus. The style's tool button, with its ripple and states, costs about as much as
// the rest of a row; the tool tip is asked for only when the pointer comes, as a bound one is made with the
// button.
Rectangle {
    id: root
    required property string iconName
    property color iconColor: Theme.text
    property string toolTip
    signal clicked()

    implicitWidth: 48
    implicitHeight: 48
    radius: 24
    activeFocusOnTab: true
    color: area.pressed ? Qt.alpha(Theme.text, 0.12)
                        : area.containsMouse || root.activeFocus ? Qt.alpha(Theme.text, 0.06) : "transparent"
    Keys.onSpacePressed: root.clicked()

    MaterialIcon { anchors.centerIn: parent; name: root.iconName; color: root.iconColor }
    MouseArea {
        id: area
        width: root.width
        height: root.height
        hoverEnabled: true
        onContainsMouseChanged: area.containsMouse ? area.ToolTip.show(root.toolTip) : area.ToolTip.hide()
        onClicked: root.clicked()
    }
}
