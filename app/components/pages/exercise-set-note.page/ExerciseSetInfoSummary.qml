import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The set's header: its number on a square (green when completed), the exercise, what was done, the
// resistance band's colour and, without an app bar, the options; below it the note of a submitted set.
Rectangle {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "setInfoSummary"
    color: Theme.background10
    implicitHeight: column.implicitHeight + (root.model.showAppBar ? 16 : 8)

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: 12; rightMargin: root.model.showAppBar ? 12 : 8; topMargin: root.model.showAppBar ? 8 : 4 }
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                objectName: "setNumberSquare"
                width: 30; height: 30; radius: 6
                color: root.model.isSetCompleted ? Theme.success : Theme.foreground
                Text {
                    objectName: "setNumber"
                    anchors.centerIn: parent
                    text: root.model.setNumber
                    font.pixelSize: 18
                    font.bold: true
                    color: root.model.isSetCompleted ? "white" : Theme.text
                }
            }
            Text {
                objectName: "setExerciseName"
                Layout.fillWidth: true
                text: root.model.exerciseName
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "setSummaryText"
                text: root.model.setText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Rectangle {
                objectName: "resistanceBand"
                visible: root.model.resistanceBandColor !== ""
                width: 30; height: 30; radius: 15
                color: root.model.resistanceBandColor === "" ? "transparent" : root.model.resistanceBandColor
                border.color: "white"
                border.width: 2
            }
            SetNoteMenuButton { model: root.model; visible: !root.model.showAppBar && root.model.menuEntries.length > 0 }
        }
        Rectangle {
            objectName: "noteBox"
            visible: root.model.noteBoxText !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            implicitHeight: noteRow.implicitHeight + 16
            radius: 6
            color: Theme.foreground
            Rectangle { width: 3; height: parent.height; color: Theme.primaryAccent }
            RowLayout {
                id: noteRow
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 11; rightMargin: 8 }
                MaterialIcon { name: "format_quote"; size: 20; color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.7) }
                Text {
                    objectName: "noteBoxText"
                    Layout.fillWidth: true
                    text: root.model.noteBoxText
                    wrapMode: Text.WordWrap
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
            }
        }
    }
}
