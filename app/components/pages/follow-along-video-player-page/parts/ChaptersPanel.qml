import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The course plan sliding in from the trailing edge; choosing a chapter closes it first.
KitDrawer {
    id: root
    objectName: "chaptersPanel"
    required property var chapters

    signal chosen(int index)

    edge: Qt.RightEdge
    width: Math.min(360, (parent ? parent.width : 360) * 0.85)
    height: parent ? parent.height : implicitHeight
    background: Rectangle { color: "#111111" }

    Column {
        anchors.fill: parent
        Item {
            width: parent.width
            height: 56
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.app.followAlongPlayer.coursePlan
                color: "white"
                font.pixelSize: 18
                font.bold: true
            }
            RoundButton {
                objectName: "closeChapters"
                flat: true
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "close"; size: 22; color: "lightgrey" }
                onClicked: root.close()
            }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
        Item {
            width: parent.width
            height: parent.height - 57
            Text {
                anchors.centerIn: parent
                visible: root.chapters.length === 0
                text: Texts.app.followAlongPlayer.noChapters
                color: Qt.rgba(1, 1, 1, 0.5)
            }
            ChaptersList {
                objectName: "chaptersList"
                anchors.fill: parent
                visible: root.chapters.length > 0
                chapters: root.chapters
                onChosen: index => { root.close(); root.chosen(index) }
            }
        }
    }
}
