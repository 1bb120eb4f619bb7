import QtQuick
import Movara.Shared

// An item's icon action: one painted item that takes the pointer and the keys itself, named for screen
// readers, which can press it. It has no tooltip: its card says what it does.
SymbolButton {
    id: root
    required property string icon
    required property string accessibleName
    property real iconSize: Theme.sizes.iconMedium

    implicitWidth: 48
    implicitHeight: 48
    text: root.icon
    font.family: "Material Icons"
    font.pixelSize: root.iconSize
    color: Theme.text

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.click()
}
