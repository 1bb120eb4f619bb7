import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards

// One AI creation task: its status box, name, status chip, attachment and instructions, the task menu, and
// below, once made, the created preset with "Delete" and "Clear".
MyCard {
    id: root
    required property int index
    required property string name
    required property string description
    required property string statusText
    required property string statusColor
    required property string statusIcon
    required property bool showsSpinner
    required property bool hasAttachment
    required property string attachmentName
    required property bool hasPreset
    required property presetRecord preset
    required property bool canChange
    required property var texts

    signal editRequested()
    signal deleteRequested()
    signal deletePresetRequested()
    signal clearRequested()

    readonly property color tint: Theme[root.statusColor]

    objectName: "taskCard_" + root.index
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
                objectName: "taskStatusBox"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 10
                color: Qt.alpha(root.tint, 0.1)
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: !root.showsSpinner
                    name: root.statusIcon
                    size: 22
                    color: root.tint
                }
                BusyIndicator {
                    objectName: "taskSpinner"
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
                    objectName: "taskName"
                    Layout.fillWidth: true
                    text: root.name
                    font.family: Theme.titleMedium.font.family
                    font.pixelSize: Theme.titleMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.s
                    Rectangle {
                        objectName: "taskStatusChip"
                        implicitWidth: chipText.implicitWidth + 16
                        implicitHeight: chipText.implicitHeight + 6
                        radius: height / 2
                        color: Qt.alpha(root.tint, 0.1)
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: root.statusText
                            font.pixelSize: 11
                            color: root.tint
                        }
                    }
                    MaterialIcon {
                        visible: root.hasAttachment
                        name: "attach_file"
                        size: 16
                        color: Theme.mutedText
                    }
                    Text {
                        objectName: "taskAttachmentName"
                        Layout.fillWidth: true
                        visible: root.hasAttachment
                        text: root.attachmentName
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item { Layout.fillWidth: true; visible: !root.hasAttachment }
                }
                Text {
                    objectName: "taskInstructions"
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
                objectName: "taskMenuButton"
                Layout.alignment: Qt.AlignTop
                contentItem: MaterialIcon { name: "more_vert"; size: 22; color: Theme.text }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    objectName: "taskMenu"
                    y: menuButton.height
                    MenuItem {
                        objectName: "taskMenuEdit"
                        text: root.texts.editTask
                        enabled: root.canChange
                        icon.name: "edit"
                        onTriggered: root.editRequested()
                    }
                    MenuItem {
                        objectName: "taskMenuDelete"
                        text: root.texts.deleteTask
                        enabled: root.canChange
                        Material.foreground: Theme.error
                        onTriggered: root.deleteRequested()
                    }
                }
            }
        }

        PresetListItem {
            objectName: "taskPreset"
            Layout.fillWidth: true
            visible: root.hasPreset
            preset: root.preset
            disableTap: true
            opensPage: false
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.hasPreset
            spacing: Theme.spacing.m
            Button {
                objectName: "taskDeletePreset"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                text: root.texts.delete
                icon.name: "delete"
                Material.foreground: Theme.error
                onClicked: root.deletePresetRequested()
                background: Rectangle { radius: height / 2; color: "transparent"; border.color: Theme.error; border.width: 1 }
            }
            Button {
                objectName: "taskClear"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                text: root.texts.clear
                icon.name: "close"
                onClicked: root.clearRequested()
                background: Rectangle { radius: height / 2; color: "transparent"; border.color: Theme.inputBorder; border.width: 1 }
            }
        }
    }
}
