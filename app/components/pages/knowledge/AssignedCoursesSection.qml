import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// The client's courses above their lectures: each course opens to its lectures in the coach's order.
// Nothing shows while no course is assigned.
ColumnLayout {
    id: root
    required property AssignedCoursesViewModel model

    objectName: "assignedCourses"
    visible: root.model.hasCourses
    spacing: Theme.spacing.xs

    Text {
        Layout.leftMargin: Theme.spacing.s
        text: root.model.texts.yourCourses
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Repeater {
        model: root.model.courses
        delegate: MyCard {
            id: card
            required property var modelData
            required property int index
            objectName: "assignedCourse"
            Layout.fillWidth: true
            implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
            color: Theme.foreground
            tappable: true
            onTapped: root.model.toggleCourse(card.index)

            ColumnLayout {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
                spacing: Theme.spacing.xs
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.m
                    MaterialIcon { name: "menu_book"; size: 28; color: Theme.primaryAccent }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.xxs
                        Text {
                            objectName: "assignedCourseTitle"
                            Layout.fillWidth: true
                            text: card.modelData.title
                            font.pixelSize: Theme.titleMedium.font.pixelSize
                            font.weight: Font.Bold
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            text: card.modelData.lectureCountText
                            font: Theme.bodySmall.font
                            color: Theme.mutedText
                        }
                    }
                    MaterialIcon { name: card.modelData.expanded ? "expand_less" : "expand_more"; size: 24; color: Theme.text }
                }
                Text {
                    visible: card.modelData.expanded && text.length > 0
                    Layout.fillWidth: true
                    text: card.modelData.description
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Text {
                    visible: card.modelData.expanded && card.modelData.loading
                    text: root.model.texts.loadingLectures
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
                Repeater {
                    model: card.modelData.expanded ? card.modelData.lectures : []
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "courseLecture"
                        Layout.fillWidth: true
                        enabled: modelData.available
                        text: modelData.label
                        onClicked: root.model.openLecture(card.index, index)
                    }
                }
            }
        }
    }
}
