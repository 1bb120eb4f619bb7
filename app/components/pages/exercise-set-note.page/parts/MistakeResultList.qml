import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The detected mistakes as a bordered list: title, description and solution of each.
Rectangle {
    id: root
    required property var mistakes

    implicitHeight: column.implicitHeight + 2
    radius: Theme.cornerRadius
    color: "transparent"
    border.width: 1
    border.color: Theme.faintText
    ColumnLayout {
        id: column
        x: 1; y: 1
        width: parent.width - 2
        spacing: 0
        Repeater {
            model: root.mistakes
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.margins: 10
                spacing: 2
                Text {
                    objectName: "resultMistakeTitle"
                    Layout.fillWidth: true
                    text: entry.modelData.title
                    font: Theme.titleSmall.font
                    color: Theme.text
                    wrapMode: Text.WordWrap
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: entry.modelData.description
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.WordWrap
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: entry.modelData.solution
                    font: Theme.bodySmall.font
                    color: Theme.primaryAccent
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
