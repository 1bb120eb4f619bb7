import QtQuick
import QtQuick.Controls
import Movara.Shared

// A text button with a small icon before its label.
AbstractButton {
    id: root
    property string iconName

    leftPadding: Theme.spacing.s
    rightPadding: Theme.spacing.s
    topPadding: Theme.spacing.s
    bottomPadding: Theme.spacing.s
    opacity: root.enabled ? 1 : 0.4
    background: Rectangle {
        radius: Theme.shapes.pill
        color: root.hovered ? Theme.background10 : "transparent"
    }
    contentItem: Row {
        spacing: Theme.spacing.xs
        MaterialIcon { name: root.iconName; size: Theme.sizes.iconSmall; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
        Label { text: root.text; font: Theme.labelLarge.font; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
    }
}
