import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A tonal button of the evolution views: its label followed by a right-pointing chevron.
Button {
    id: root
    property color accent: Theme.primaryAccent

    implicitHeight: Theme.sizes.control
    leftPadding: Theme.spacing.l
    rightPadding: Theme.spacing.m
    topInset: 0
    bottomInset: 0
    font: Theme.labelLarge.font
    background: Rectangle {
        radius: Theme.shapes.pill
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16)
        opacity: !root.enabled ? 0.5 : root.down ? 0.85 : 1
    }
    contentItem: Row {
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.accent
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: Theme.sizes.iconMedium
            color: root.accent
        }
    }
}
