import QtQuick
import QtQuick.Controls
import Movara.Shared

// A note that the custom split decides the days, so the days question beside it is ignored: a card with a
// warning icon and the text.
MyCard {
    id: root
    property string text
    property font font: Theme.bodyMedium.font

    width: parent ? parent.width : 0
    implicitHeight: noteRow.implicitHeight + 2 * 12
    Row {
        id: noteRow
        x: 12
        y: 12
        width: parent.width - 2 * 12
        spacing: 8
        MaterialIcon { name: "warning_amber"; size: 16; color: Theme.textAlpha }
        Label {
            objectName: "customSplitNoteText"
            width: parent.width - 16 - 8
            wrapMode: Text.Wrap
            text: root.text
            font: root.font
            color: Theme.text
        }
    }
}
