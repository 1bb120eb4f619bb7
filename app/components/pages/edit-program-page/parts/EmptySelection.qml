import QtQuick
import Movara.Shared

// What a list shows while nothing is selected.
Column {
    id: root
    required property string icon
    required property string title
    required property string hint
    spacing: Theme.spacing.s
    topPadding: Theme.spacing.l
    bottomPadding: Theme.spacing.l

    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: root.icon; size: 64; color: Theme.faintText }
    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.title; font: Theme.titleSmall.font; color: Theme.text }
    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.hint
        font: Theme.bodySmall.font
        color: Theme.mutedText
    }
}
