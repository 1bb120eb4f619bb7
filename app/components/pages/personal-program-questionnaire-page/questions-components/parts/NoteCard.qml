import QtQuick
import QtQuick.Controls
import Movara.Shared

// A short comment under a question: one text on a card of the foreground colour.
MyCard {
    id: root
    property string text

    width: parent ? parent.width : 0
    color: Theme.foreground
    radius: 12
    implicitHeight: note.implicitHeight
    Label {
        id: note
        objectName: "noteText"
        width: root.width
        padding: Theme.spacing.s
        text: root.text
        color: Theme.text
        font: Theme.bodyMedium.font
        wrapMode: Text.Wrap
    }
}
