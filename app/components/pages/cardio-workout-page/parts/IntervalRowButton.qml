import QtQuick
import QtQuick.Controls
import Movara.Shared

// An action of an interval row: the hover circle and tool tip of the symbol the row's face draws on it,
// taken by a click or by space while it has the focus. The style's tool button, with its ripple and states,
// costs about as much as the rest of a row; the tool tip is asked for only when the pointer comes, as a
// bound one is made with the button.
Rectangle {
    id: root
    property string toolTip
    signal clicked()

    radius: root.width / 2
    activeFocusOnTab: true
    color: area.pressed ? Qt.alpha(Theme.text, 0.12)
                        : area.containsMouse || root.activeFocus ? Qt.alpha(Theme.text, 0.06) : "transparent"
    Keys.onSpacePressed: root.clicked()

    MouseArea {
        id: area
        width: root.width
        height: root.height
        hoverEnabled: true
        onContainsMouseChanged: area.containsMouse ? area.ToolTip.show(root.toolTip) : area.ToolTip.hide()
        onClicked: root.clicked()
    }
}
