import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The courses placeholder.
Item {
    id: root
    required property var texts

    objectName: "coachingCoursesListPage"

    ColumnLayout {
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
            text: root.texts.coursesTitle
            font.family: Theme.titleLarge.font.family
            font.pixelSize: Theme.titleLarge.font.pixelSize
            font.bold: true
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.texts.coursesSoon
            font: Theme.bodyMedium.font
            color: Theme.primaryAccent
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.texts.coursesText
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }
}
