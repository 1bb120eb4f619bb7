import QtQuick
import Movara.Shared

// A dialog's message as plain or formatted text; nothing at all without a message.
Item {
    id: root
    required property string message
    property bool formatted: false
    readonly property string text: root.message

    objectName: "dialogMessage"
    visible: root.message.length > 0
    implicitWidth: root.formatted ? Theme.sizes.dialogWidth : plain.implicitWidth
    implicitHeight: !root.visible ? 0 : root.formatted ? markdown.height : plain.implicitHeight

    Text {
        id: plain
        width: root.width
        visible: !root.formatted
        text: root.formatted ? "" : root.message
        textFormat: Text.PlainText
        font: Theme.bodyMedium.font
        color: Theme.dialogContentText
        wrapMode: Text.Wrap
    }
    MyMarkdownText {
        id: markdown
        width: root.width
        visible: root.formatted
        text: root.formatted ? root.message : ""
        style: ({ font: Theme.bodyMedium.font, color: Theme.dialogContentText })
    }
}
