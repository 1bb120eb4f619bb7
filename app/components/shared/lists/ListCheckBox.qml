import QtQuick
import Movara.Shared

// The check box of a list's rows and of its header: a box drawn in the theme's colours that a click, or
// Space with the keyboard, toggles through `clicked`; the list's selection decides `checked`. A table
// shows one per row, so it is a mouse area with one shared picture rather than a styled control with its own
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

    // The box, its tick and the hover and focus halo, as one picture that the rows share.
    CheckBoxFace {
        anchors.fill: parent
        checked: root.checked
        halo: root.containsMouse || root.activeFocus
        fillColor: Theme.primaryAccent
        outlineColor: Theme.mutedText
        tickColor: Theme.colorForBackground(Theme.primaryAccent)
        haloColor: Theme.textAlpha
    }
}
