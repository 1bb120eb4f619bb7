import QtQuick
import Movara.Shared

// The opaque surface the kit's menus, lists, sheets and page dialogs are drawn on, with a soft shadow painted
// once. The style's own surfaces draw themselves through an elevation shader effect, which the software renderer
// leaves out, and the whole surface with it: what lay beneath showed through the popup.
Rectangle {
    id: root
    property bool elevated: true

    color: Theme.background10
    radius: Theme.shapes.compact
    border.width: Theme.shapes.border
    border.color: Theme.foreground

    BoxShadow {
        objectName: "popupShadow"
        visible: root.elevated
        z: -1
        x: -blur
        y: 2 - blur
        width: root.width + 2 * blur
        height: root.height + 2 * blur
        blur: 10
        radius: root.radius
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.5 : 0.18)
    }
}
