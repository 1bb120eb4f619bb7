import QtQuick
import Movara.Shared

// The check box of a list's header: a box drawn in the theme's colours that a click, or Space with the
// keyboard, toggles through `clicked`; the list's selection decides `checked`. One painted item whose look is
// a picture the list's boxes share; the rows make theirs from C++ in the same look (see ListRowCells).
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
