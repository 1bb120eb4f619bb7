import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// The workspace's courses: the list with "New Course", each course's edit and delete, or the invitation to
// create the first one.
Item {
    id: root
    required property CoachingCoursesListViewModel model

    objectName: "coachingCoursesListPage"

    Item {
        id: listArea
        anchors.fill: parent

        RowLayout {
            id: header
            visible: root.model.courses.length > 0
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
            Item { Layout.fillWidth: true }
            KitFilledButton {
                objectName: "newCourseButton"
                iconName: "add"
                text: root.model.texts.newCourse
                onClicked: root.model.createCourse()
            }
        }

        Text {
            id: error
            objectName: "coursesError"
            visible: text.length > 0
            anchors { left: parent.left; right: parent.right; top: header.visible ? header.bottom : parent.top; margins: Theme.spacing.m }
            text: root.model.errorText
            font: Theme.bodyMedium.font
            color: Theme.error
            wrapMode: Text.Wrap
        }

        ListView {
            id: list
            objectName: "coursesList"
            anchors {
                top: error.visible ? error.bottom : (header.visible ? header.bottom : parent.top)
                bottom: parent.bottom
                horizontalCenter: parent.horizontalCenter
                topMargin: Theme.spacing.s
            }
            width: Math.min(parent.width - 2 * Theme.spacing.m, 900)
            clip: true
            spacing: Theme.spacing.s
            model: root.model.courses
            delegate: CourseListItem {
                required property var modelData
                required property int index
                width: ListView.view.width
                course: modelData
                editText: root.model.texts.edit
                deleteText: root.model.texts["delete"]
                onEdit: root.model.editCourse(index)
                onRemove: root.model.deleteCourse(index)
            }
        }

        BusyIndicator {
            objectName: "coursesLoading"
            anchors.centerIn: parent
            running: root.model.loading && root.model.courses.length === 0
            visible: running
        }

        Button {
            objectName: "coursesRetry"
            visible: root.model.errorText.length > 0 && root.model.courses.length === 0
            anchors.centerIn: parent
            flat: true
            text: root.model.texts.retry
            onClicked: root.model.reload()
        }

        ColumnLayout {
            objectName: "coursesEmpty"
            visible: root.model.showEmpty
            anchors.centerIn: parent
            width: Math.min(400, root.width - 2 * Theme.spacing.l)
            spacing: Theme.spacing.s
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "menu_book"
                size: 64
                color: Qt.alpha(Theme.primaryAccent, 0.5)
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.coursesTitle
                font.family: Theme.titleLarge.font.family
                font.pixelSize: Theme.titleLarge.font.pixelSize
                font.bold: true
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.coursesText
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
            KitFilledButton {
                objectName: "createCourseButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.m
                iconName: "add"
                text: root.model.texts.createCourse
                onClicked: root.model.createCourse()
            }
        }
    }
}
