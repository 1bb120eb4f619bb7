import QtQuick
import Movara.Shared

// A titled section of the general tab with an optional subtitle above its content.
Column {
    id: root
    required property string title
    property string subtitle: ""
    default property alias content: body.data
    spacing: Theme.spacing.s

    Text { text: root.title; font: Theme.titleMedium.font; color: Theme.text }
    Text {
        visible: root.subtitle.length > 0
        text: root.subtitle
        font: Theme.bodySmall.font
        color: Theme.mutedText
    }
    Column {
        id: body
        width: root.width
        spacing: Theme.spacing.m
    }
}
