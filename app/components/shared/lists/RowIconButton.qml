import QtQuick
import QtQuick.Controls
import Movara.Shared

// A row's icon action, light enough for lists of a thousand rows: a mouse area and a glyph where a tool
// button makes a control, its ripple and its deferred parts. The tooltip is shown by call on hover rather
// than bound, so a row makes no tooltip of its own until the pointer rests on it. Screen readers see a button
// named by its tip (or `accessibleName` where it has no tooltip) and can press it; Tab reaches it and Space or
// Enter presses it.
MouseArea {
    id: root
    required property string icon
    property string tip
    property string accessibleName: root.tip
    property real iconSize: Theme.sizes.iconMedium

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    activeFocusOnTab: true
    onContainsMouseChanged: root.containsMouse && root.tip.length > 0 ? ToolTip.show(root.tip) : ToolTip.hide()
    Keys.onSpacePressed: root.clicked(null)
    Keys.onReturnPressed: root.clicked(null)
    Keys.onEnterPressed: root.clicked(null)

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked(null)

    Rectangle {
        anchors.fill: parent
        visible: root.containsMouse || root.activeFocus
        radius: width / 2
        color: Theme.text
        opacity: root.pressed ? 0.16 : 0.08
    }
    MaterialIcon { anchors.centerIn: parent; name: root.icon; size: root.iconSize; color: Theme.text }
}
