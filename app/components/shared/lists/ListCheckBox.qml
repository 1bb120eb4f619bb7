import QtQuick
import Movara.Shared

// The check box of a list's rows and of its header: a box drawn in the theme's colours that a click, or
// Space with the keyboard, toggles through `clicked`; the list's selection decides `checked`. A table
// shows one per row, so it is a mouse area with a few plain items rather than a styled control with its own
// ripple.
MouseArea {
    id: root
    property bool checked: false

    implicitWidth: 34
    implicitHeight: 34
    hoverEnabled: true
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root.clicked(null)
    Keys.onSpacePressed: root.clicked(null)

    // The hover and focus halo.
    Rectangle {
        anchors.centerIn: parent
        width: 28
        height: 28
        radius: 14
        visible: root.containsMouse || root.activeFocus
        color: Theme.textAlpha
        opacity: 0.25
    }
    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: 2
        color: root.checked ? Theme.primaryAccent : "transparent"
        border.width: root.checked ? 0 : 2
        border.color: Theme.mutedText
        MaterialIcon {
            anchors.centerIn: parent
            visible: root.checked
            name: visible ? "check" : ""
            size: 16
            color: root.checked ? Theme.colorForBackground(Theme.primaryAccent) : "transparent"
        }
    }
}
