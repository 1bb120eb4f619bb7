import QtQuick
import QtQuick.Controls
import Movara.Shared

// A card in the foreground colour with a small info icon and a note about the schedule.
MyCard {
    id: root
    property string text

    width: parent ? parent.width : implicitWidth
    implicitHeight: infoRow.implicitHeight + 2 * Theme.spacing.m
    color: Theme.foreground

    Row {
        id: infoRow
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        MaterialIcon { name: "info_outline"; size: 16; color: Theme.mutedText }
        Label {
            objectName: "infoText"
            width: parent.width - 16 - Theme.spacing.s
            wrapMode: Text.Wrap
            text: root.text
            font: Theme.bodyMedium.font
            color: Theme.colorForBackground(Theme.foreground)
        }
    }
}
