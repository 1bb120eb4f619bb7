import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// The AI bulk lecture creation page: the empty state, or the task list with its header, progress bar and
// the floating run button. The tasks belong to the process-wide holder, so they outlive the page.
Rectangle {
    id: root
    required property BulkLectureAiCreationPageViewModel model

    objectName: "bulkLectureAiCreationPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    function openDialog(row) {
        taskDialog.createObject(root, { model: root.model, editIndex: row }).open()
    }

    Component {
        id: taskDialog
        LectureTaskDialog { onClosed: destroy() }
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "bulkLectureBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.texts.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Text {
        id: aiOff
        objectName: "bulkLectureAiOff"
        visible: !root.model.aiEnabled
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.spacing.m }
        height: visible ? implicitHeight : 0
        text: root.model.texts.aiOff
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Theme.error
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: aiOff.bottom; bottom: parent.bottom }

        ColumnLayout {
            objectName: "bulkLectureEmptyState"
            visible: !root.model.hasTasks
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 2 * Theme.spacing.l)
            spacing: Theme.spacing.m
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                radius: 60
                color: Qt.alpha(Theme.primaryAccentLight, 0.3)
                MaterialIcon { anchors.centerIn: parent; name: "auto_awesome"; size: 56; color: Theme.primaryAccent }
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.title
                font: Theme.titleLarge.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.emptyText
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
            KitFilledButton {
                objectName: "bulkLectureAddFirst"
                Layout.alignment: Qt.AlignHCenter
                iconName: "add"
                text: root.model.texts.addNewTask
                onClicked: root.openDialog(-1)
            }
        }

        ResponsiveContainer {
            visible: root.model.hasTasks
            anchors.fill: parent
            anchors.margins: Theme.spacing.m

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.spacing.m
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text { objectName: "bulkLectureCount"; text: root.model.countText; font: Theme.titleMedium.font; color: Theme.text }
                        Text {
                            objectName: "bulkLectureCompleted"
                            visible: text.length > 0
                            text: root.model.completedText
                            font: Theme.bodySmall.font
                            color: Theme.mutedText
                        }
                    }
                    KitFilledButton {
                        objectName: "bulkLectureAddTask"
                        tonal: true
                        iconName: "add"
                        text: root.model.texts.addTask
                        onClicked: root.openDialog(-1)
                    }
                }
                ProgressBar {
                    objectName: "bulkLectureProgress"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4
                    visible: root.model.showsProgress
                    value: root.model.progress
                }
                ListView {
                    objectName: "bulkLectureTasks"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 12
                    model: root.model
                    footer: Item { height: 100 }
                    delegate: LectureTaskCard {
                        width: ListView.view.width
                        texts: root.model.texts
                        onEditRequested: root.openDialog(index)
                        onDeleteRequested: root.model.deleteTask(index)
                        onOpenLectureRequested: root.model.openLecture(index)
                        onDeleteLectureRequested: root.model.deleteLecture(index)
                        onClearRequested: root.model.clearTask(index)
                    }
                }
            }
        }
    }

    KitFilledButton {
        objectName: "bulkLectureRun"
        visible: root.model.hasTasks
        enabled: !root.model.isInProgress && root.model.aiEnabled
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing.l }
        implicitHeight: 56
        accent: root.model.isInProgress ? Theme.background10 : Theme.primaryAccent
        iconName: root.model.isInProgress ? "" : "play_arrow"
        leftPadding: root.model.isInProgress ? 2 * Theme.spacing.l + 22 : Theme.spacing.l
        text: root.model.runText
        onClicked: root.model.runAll()
        BusyIndicator {
            visible: root.model.isInProgress
            running: visible
            width: 20
            height: 20
            anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        }
    }
}
