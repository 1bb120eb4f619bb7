import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The AI bulk preset creation page: the empty state, or the task list with its header, progress bar and
// the floating run button. The tasks belong to the process-wide holder, so they outlive the page.
Rectangle {
    id: root
    required property BulkPresetAiCreationPageViewModel model

    objectName: "bulkPresetAiCreationPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    /// Opens the dialog of the model; a null model (a running task) opens nothing.
    function openDialog(dialogModel) {
        if (dialogModel)
            taskDialog.createObject(root, { model: dialogModel }).open()
    }

    Component {
        id: taskDialog
        TaskDialog { onClosed: destroy() }
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "bulkPresetBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "bulkPresetTitle"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Rectangle {
        objectName: "bulkPresetAiOff"
        visible: root.model.aiOffText.length > 0
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.spacing.m }
        implicitHeight: aiOffLabel.implicitHeight + 2 * Theme.spacing.m
        height: visible ? implicitHeight : 0
        radius: 12
        color: Qt.alpha(Theme.error, 0.1)
        Text {
            id: aiOffLabel
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
            text: root.model.aiOffText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium.font
            color: Theme.error
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.topMargin: root.model.aiOffText.length > 0 ? aiOffLabel.implicitHeight + 4 * Theme.spacing.m : 0

        ColumnLayout {
            objectName: "bulkPresetEmptyState"
            visible: !root.model.hasTasks
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 2 * Theme.spacing.l)
            spacing: Theme.spacing.m
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                radius: 48
                color: Qt.alpha(Theme.primaryAccentLight, 0.3)
                MaterialIcon { anchors.centerIn: parent; name: "auto_awesome"; size: 48; color: Theme.primaryAccent }
            }
            Text {
                objectName: "bulkPresetEmptyTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.emptyTitle
                font: Theme.titleLarge.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.texts.emptyExplanation
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
            KitFilledButton {
                objectName: "bulkPresetAddFirst"
                Layout.alignment: Qt.AlignHCenter
                iconName: "add"
                text: root.model.texts.addNewTask
                onClicked: root.openDialog(root.model.newTaskDialog())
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
                        Text { objectName: "bulkPresetCount"; Layout.fillWidth: true; text: root.model.countText; font: Theme.titleMedium.font; color: Theme.text }
                        Text {
                            objectName: "bulkPresetCompleted"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: root.model.completedText
                            font: Theme.bodySmall.font
                            color: Theme.mutedText
                        }
                    }
                    KitFilledButton {
                        objectName: "bulkPresetAddTask"
                        tonal: true
                        iconName: "add"
                        text: root.model.texts.addTask
                        onClicked: root.openDialog(root.model.newTaskDialog())
                    }
                }

                ProgressBar {
                    objectName: "bulkPresetProgress"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4
                    visible: root.model.showsProgress
                    value: root.model.progress
                }

                ListView {
                    objectName: "bulkPresetTasks"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 12
                    model: root.model
                    footer: Item { height: 100 }
                    delegate: TaskCard {
                        width: ListView.view.width
                        texts: root.model.texts
                        onEditRequested: root.openDialog(root.model.editTaskDialog(index))
                        onDeleteRequested: root.model.deleteTask(index)
                        onDeletePresetRequested: root.model.deletePreset(index)
                        onClearRequested: root.model.clearTask(index)
                    }
                }
            }
        }
    }

    KitFilledButton {
        objectName: "bulkPresetRun"
        visible: root.model.hasTasks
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
            width: 22
            height: 22
            anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
        }
    }
}
