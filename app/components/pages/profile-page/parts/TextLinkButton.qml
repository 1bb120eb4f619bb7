import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A flat text button with a trailing symbol ("New +", "View All >").
Button {
    id: root
    required property string trailingIcon

    flat: true
    Material.foreground: Theme.primaryAccent
    contentItem: Row {
        spacing: Theme.spacing.xs
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.labelLarge.font
            color: Theme.primaryAccent
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.trailingIcon
            size: 18
            color: Theme.primaryAccent
        }
    }
}
