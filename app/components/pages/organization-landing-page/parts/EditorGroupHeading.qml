import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The heading of one group of a long editor form, with its icon.
RowLayout {
    id: root
    property string text
    property string iconName

    Layout.fillWidth: true
    spacing: Theme.spacing.s
    MaterialIcon { name: root.iconName; size: 22; color: Theme.primaryAccent }
    Text {
        Layout.fillWidth: true
        text: root.text
        font: Theme.titleMedium.font
        color: Theme.text
        elide: Text.ElideRight
    }
}
