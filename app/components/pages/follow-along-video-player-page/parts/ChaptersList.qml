import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The chapters in their stored order, the one playing now highlighted; a tap chooses a chapter.
ListView {
    id: root
    required property var chapters

    signal chosen(int index)

    clip: true
    model: root.chapters
    delegate: ItemDelegate {
        id: row
        required property var modelData
        required property int index
        objectName: "chapterRow" + row.index
        width: ListView.view.width
        height: 48
        background: Rectangle {
            color: "transparent"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.06) }
        }
        contentItem: Row {
            spacing: 0
            Text {
                width: 56
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.startText
                font.pixelSize: 14
                font.weight: row.modelData.active ? Font.Bold : Font.Medium
                color: row.modelData.active ? Theme.primaryAccent : Qt.rgba(1, 1, 1, 0.65)
            }
            Text {
                objectName: "chapterName"
                width: row.width - 56 - 24 - 2 * row.padding
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                elide: Text.ElideRight
                font.pixelSize: 15
                font.weight: row.modelData.active ? Font.DemiBold : Font.Normal
                color: row.modelData.active ? "white" : Qt.rgba(1, 1, 1, 0.9)
            }
            MaterialIcon {
                objectName: "activeChapterMark"
                visible: row.modelData.active
                anchors.verticalCenter: parent.verticalCenter
                name: "play_arrow"
                size: 22
                color: Theme.primaryAccent
            }
        }
        onClicked: root.chosen(row.index)
    }
}
