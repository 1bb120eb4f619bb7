import QtQuick
import QtQuick.Layouts
import Movara.Shared

// An information card of the editor: an icon and a text; takes no room while hidden.
MyCard {
    id: root
    required property string text
    Layout.fillWidth: true
    Layout.preferredHeight: visible ? implicitHeight : 0
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m
    color: Theme.foreground
    RowLayout {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m
        MaterialIcon { name: "info_outline"; size: 24; color: Theme.primaryAccent }
        Text {
            Layout.fillWidth: true
            text: root.text
            wrapMode: Text.Wrap
            color: Theme.text
            font: Theme.bodyMedium.font
        }
    }
}
