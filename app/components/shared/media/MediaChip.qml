import QtQuick
import QtQuick.Controls
import Movara.Shared

// One chip of the single file input: a symbol before its label.
AbstractButton {
    id: root
    required property string symbol

    leftPadding: Theme.spacing.m
    rightPadding: Theme.spacing.m
    implicitHeight: Theme.sizes.compactControl
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    contentItem: Row {
        id: row
        spacing: Theme.spacing.s
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.symbol; size: Theme.sizes.iconMedium; color: Theme.primaryText }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.labelLarge.font
            color: Theme.text
        }
    }
    background: Rectangle {
        radius: Theme.shapes.compact
        color: root.down ? Theme.background10 : root.hovered ? Theme.background05 : "transparent"
        border.width: Theme.shapes.border
        border.color: Theme.foreground
        opacity: root.enabled ? 1 : 0.5
    }
}
