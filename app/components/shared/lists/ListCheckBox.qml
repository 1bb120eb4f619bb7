import QtQuick
import Movara.Shared

// The check box of a list's rows and of its header: a box drawn in the theme's colours that a click, or
// Space with the keyboard, toggles through `clicked`; the list's selection decides `checked`. A table
// shows one per row, so it is one painted item, its look a picture the rows share, rather than a styled
// control with its own ripple.
CheckBoxButton {
    id: root

    implicitWidth: 34
    implicitHeight: 34
    fillColor: Theme.primaryAccent
    outlineColor: Theme.mutedText
    tickColor: Theme.colorForBackground(Theme.primaryAccent)
    tint: Theme.textAlpha
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.focusable: true
    Accessible.onPressAction: root.click()
}
