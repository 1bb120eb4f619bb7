import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A flat text button of the statistics pages, with a symbol before or after its text.
Button {
    id: root
    property string leadingIcon: ""
    property string trailingIcon: ""
    property int iconSize: 18

    flat: true
    Material.foreground: Theme.primaryAccent
    contentItem: Row {
        spacing: Theme.spacing.xs
        MaterialIcon {
            visible: root.leadingIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.leadingIcon
            size: root.iconSize
            color: Theme.primaryAccent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.labelLarge.font
            color: Theme.primaryAccent
        }
        MaterialIcon {
            visible: root.trailingIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.trailingIcon
            size: root.iconSize
            color: Theme.primaryAccent
        }
    }
}
