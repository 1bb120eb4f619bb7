import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A lecture chosen for a course: its place, its title, and the buttons that move it or take it out.
MyCard {
    id: root
    required property var lecture
    required property var texts

    signal moveUp()
    signal moveDown()
    signal remove()

    objectName: "chosenLecture"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.s
    color: Theme.foreground
    radius: 12

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.spacing.m; rightMargin: Theme.spacing.xs; topMargin: Theme.spacing.s; bottomMargin: Theme.spacing.s }
        spacing: Theme.spacing.s
        Text {
            objectName: "chosenLectureNumber"
            text: root.lecture.number
            font.pixelSize: Theme.titleMedium.font.pixelSize
            font.weight: Font.Bold
            color: Theme.primaryAccent
        }
        Text {
            objectName: "chosenLectureTitle"
            Layout.fillWidth: true
            text: root.lecture.title
            font: Theme.bodyMedium.font
            color: Theme.text
            elide: Text.ElideRight
        }
        ToolButton {
            objectName: "chosenLectureUp"
            enabled: root.lecture.canMoveUp
            Accessible.name: root.texts.moveUp
            ToolTip.visible: hovered
            ToolTip.text: root.texts.moveUp
            contentItem: MaterialIcon { name: "arrow_upward"; size: 20; color: parent.enabled ? Theme.text : Theme.mutedText }
            onClicked: root.moveUp()
        }
        ToolButton {
            objectName: "chosenLectureDown"
            enabled: root.lecture.canMoveDown
            Accessible.name: root.texts.moveDown
            ToolTip.visible: hovered
            ToolTip.text: root.texts.moveDown
            contentItem: MaterialIcon { name: "arrow_downward"; size: 20; color: parent.enabled ? Theme.text : Theme.mutedText }
            onClicked: root.moveDown()
        }
        ToolButton {
            objectName: "chosenLectureRemove"
            Accessible.name: root.texts.remove
            ToolTip.visible: hovered
            ToolTip.text: root.texts.remove
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.error }
            onClicked: root.remove()
        }
    }
}
