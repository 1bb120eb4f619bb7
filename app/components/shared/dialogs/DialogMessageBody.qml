import QtQuick
import Movara.Shared

// A dialog's message as plain or formatted text; nothing at all without a message.
Text {
    id: root
    required property string message
    property bool formatted: false

    objectName: "dialogMessage"
    visible: root.message.length > 0
    height: visible ? implicitHeight : 0
    text: root.message
    textFormat: root.formatted ? Text.MarkdownText : Text.PlainText
    font: Theme.bodyMedium.font
    color: Theme.dialogContentText
    linkColor: Theme.primaryText
    wrapMode: Text.Wrap
}
