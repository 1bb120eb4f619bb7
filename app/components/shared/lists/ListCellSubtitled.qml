import QtQuick
import Movara.Shared

// A cell's text with a second line under it (a title and its contact), as ListCell would draw them; a
// placeholder row hides them rather than empties them.
Item {
    id: subtitled
    required property string cell
    property string subtitle
    property bool emphasised: false
    property bool blank: false
    Text {
        id: subtitledText
        objectName: "cellText"
        visible: !subtitled.blank
        y: (subtitled.height - subtitledText.height - subtitledLine.height) / 2
        width: subtitled.width
        text: subtitled.cell
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
        font: subtitled.emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
        Text {
            id: subtitledLine
            objectName: "cellSubtitle"
            y: subtitledText.height
            width: subtitled.width
            text: subtitled.subtitle
            color: Theme.mutedText
            elide: Text.ElideRight
            font: Theme.bodySmall.font
        }
    }
}
