import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// Holds the place of a section that a later step builds: its name and what it will show.
Rectangle {
    id: root
    property string name
    property string detail

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
    radius: 12
    color: Theme.background05
    border.color: Theme.background10
    border.width: 1

    Column {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.xs
        Label { text: root.name; font: Theme.labelLarge.font; color: Theme.textAlpha; width: parent.width; elide: Text.ElideRight }
        Label {
            visible: root.detail.length > 0
            text: root.detail
            font: Theme.bodySmall.font
            color: Theme.mutedText
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
}
