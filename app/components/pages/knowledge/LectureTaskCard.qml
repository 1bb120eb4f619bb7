import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// One AI lecture task: its status box, title, status chip and description, the task menu, and below, once
// made, the created lecture with "Delete" and "Clear".
MyCard {
    id: root
    required property int index
    required property string title
    required property string description
    required property string statusText
    required property string statusColor
    required property string statusIcon
    required property bool showsSpinner
    required property bool hasLecture
    required property string lectureTitle
    required property string lectureFirstLine
    required property bool canChange
    required property var texts

    signal editRequested()
    signal deleteRequested()
    signal openLectureRequested()
    signal deleteLectureRequested()
    signal clearRequested()

    readonly property color tint: Theme[root.statusColor]

    objectName: "lectureTaskCard_" + root.index
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
    color: Theme.background10
    radius: 12
    borderWidth: 1
    borderColor: Theme.inputBorder

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
        spacing: Theme.spacing.m

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 10
                color: Qt.alpha(root.tint, 0.1)
                MaterialIcon { anchors.centerIn: parent; visible: !root.showsSpinner; name: root.statusIcon; size: 22; color: root.tint }
                BusyIndicator {
                    objectName: "lectureTaskSpinner"
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    visible: root.showsSpinner
                    running: root.showsSpinner
                    Material.accent: root.tint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    objectName: "lectureTaskTitle"
                    Layout.fillWidth: true
                    text: root.title
                    font.family: Theme.titleMedium.font.family
                    font.pixelSize: Theme.titleMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "lectureTaskStatus"
                    implicitWidth: chipText.implicitWidth + 16
                    implicitHeight: chipText.implicitHeight + 6
                    radius: height / 2
                    color: Qt.alpha(root.tint, 0.1)
                    Text { id: chipText; anchors.centerIn: parent; text: root.statusText; font.pixelSize: 11; color: root.tint }
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.description.length > 0
                    text: root.description
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            ToolButton {
                id: menuButton
                objectName: "lectureTaskMenuButton"
                Layout.alignment: Qt.AlignTop
                contentItem: MaterialIcon { name: "more_vert"; size: 22; color: Theme.text }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    y: menuButton.height
                    MenuItem { objectName: "lectureTaskEdit"; text: root.texts.editTask; enabled: root.canChange; onTriggered: root.editRequested() }
                    MenuItem {
                        objectName: "lectureTaskDelete"
                        text: root.texts.deleteTask
                        enabled: root.canChange
                        Material.foreground: Theme.error
                        onTriggered: root.deleteRequested()
                    }
                }
            }
        }

        ItemDelegate {
            objectName: "lectureTaskLecture"
            Layout.fillWidth: true
            visible: root.hasLecture
            onClicked: root.openLectureRequested()
            contentItem: RowLayout {
                spacing: Theme.spacing.m
                Rectangle {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    radius: 8
                    color: Qt.alpha(Theme.primaryAccentLight, 0.3)
                    MaterialIcon { anchors.centerIn: parent; name: "article"; size: 22; color: Theme.primaryAccent }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Text { Layout.fillWidth: true; text: root.lectureTitle; font: Theme.titleSmall.font; color: Theme.text; elide: Text.ElideRight }
                    Text {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: root.lectureFirstLine
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                        elide: Text.ElideRight
                    }
                }
                MaterialIcon { name: "chevron_right"; size: 22; color: Theme.mutedText }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.hasLecture
            spacing: Theme.spacing.m
            Button {
                objectName: "lectureTaskDeleteLecture"
                Layout.fillWidth: true
                flat: true
                text: root.texts.delete
                Material.foreground: Theme.error
                onClicked: root.deleteLectureRequested()
            }
            Button {
                objectName: "lectureTaskClear"
                Layout.fillWidth: true
                flat: true
                text: root.texts.clear
                onClicked: root.clearRequested()
            }
        }
    }
}
