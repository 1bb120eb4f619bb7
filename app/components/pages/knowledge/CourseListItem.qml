import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A course in the workspace's list: its title over the lecture and client counts, with edit and delete.
MyCard {
    id: root
    required property var course
    required property string editText
    required property string deleteText

    signal edit()
    signal remove()

    objectName: "courseRow"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m
    color: Theme.foreground

    tappable: true
    onTapped: root.edit()

    RowLayout {
        id: row
        anchors { fill: parent; margins: Theme.spacing.m }
        spacing: Theme.spacing.m
        MaterialIcon { name: "menu_book"; size: 28; color: Theme.primaryAccent }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xxs
            Text {
                objectName: "courseTitle"
                Layout.fillWidth: true
                text: root.course.title
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "courseCounts"
                Layout.fillWidth: true
                text: root.course.countsText
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
        ToolButton {
            objectName: "editCourse"
            Accessible.name: root.editText
            ToolTip.visible: hovered
            ToolTip.text: root.editText
            contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.text }
            onClicked: root.edit()
        }
        ToolButton {
            objectName: "deleteCourse"
            Accessible.name: root.deleteText
            ToolTip.visible: hovered
            ToolTip.text: root.deleteText
            contentItem: MaterialIcon { name: "delete"; size: 20; color: Theme.error }
            onClicked: root.remove()
        }
    }
}
