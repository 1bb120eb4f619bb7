import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared

// A card holding one checkbox tile with the box leading, a title and a subtitle.
MyCard {
    id: root
    property string title
    property string subtitle
    property bool checked: false
    signal toggled(bool checked)

    width: parent ? parent.width : implicitWidth
    implicitHeight: tile.implicitHeight + 2 * Theme.spacing.s
    color: Theme.background10

    Row {
        id: tile
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        spacing: Theme.spacing.s
        CheckBox {
            objectName: "tileCheckBox"
            anchors.verticalCenter: parent.verticalCenter
            Material.accent: Theme.primaryAccent
            checked: root.checked
            onClicked: root.toggled(checked)
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 48 - Theme.spacing.s
            Label { width: parent.width; wrapMode: Text.Wrap; text: root.title; font: Theme.titleSmall.font; color: Theme.text }
            Label { width: parent.width; wrapMode: Text.Wrap; text: root.subtitle; font: Theme.bodySmall.font; color: Theme.mutedText }
        }
    }
}
