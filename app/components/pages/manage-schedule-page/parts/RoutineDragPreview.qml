import QtQuick
import Movara.Shared

// The card that follows the pointer while a routine is dragged between days.
Rectangle {
    id: root
    property string name

    width: 150
    height: label.implicitHeight + 2 * Theme.spacing.s
    radius: 8
    color: Theme.background00
    border.width: 2
    border.color: Theme.primaryAccent
    Text {
        id: label
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        text: root.name
        font: Theme.titleSmall.font
        color: Theme.text
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
}
