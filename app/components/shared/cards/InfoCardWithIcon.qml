import QtQuick
import Movara.Shared

// A short hint on a card in the foreground colour, led by an inline info icon.
MyCard {
    id: root
    required property string text
    property string icon: "info_outline"
    property real iconSize: 18
    property real spacing: 6
    property real padding: Theme.spacing.s

    color: Theme.foreground
    implicitHeight: hint.implicitHeight + 2 * root.padding + 2 * root.margin

    InfoTextWithIcon {
        id: hint
        x: root.padding
        y: root.padding
        width: parent.width - 2 * root.padding
        text: root.text
        icon: root.icon
        iconSize: root.iconSize
        spacing: root.spacing
    }
}
