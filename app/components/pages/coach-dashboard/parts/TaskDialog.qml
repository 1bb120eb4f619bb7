import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The task dialog of the bulk creation page: a header, the four sections (name, instructions, progression
// rows, attachment) and the footer; "Save Task" closes it only when the model took the task.
KitPopup {
    id: root
    required property TaskDialogViewModel model

    objectName: "taskDialog"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 2 * Theme.spacing.l)
    height: Math.min(720, (parent ? parent.height : 720) - 2 * Theme.spacing.l)
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    background: Rectangle { radius: 20; color: Theme.background05 }

    component SectionHeader: RowLayout {
        id: header
        property string icon
        property string title
        property bool isRequired: false
        property string subtitle
        default property alias trailing: trailingSlot.data
        Layout.fillWidth: true
        spacing: Theme.spacing.s
        MaterialIcon { name: header.icon; size: 18; color: Theme.primaryAccent }
        Text {
            text: header.title
            font.family: Theme.titleSmall.font.family
            font.pixelSize: Theme.titleSmall.font.pixelSize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text { visible: header.isRequired; text: "*"; color: Theme.error; font: Theme.titleSmall.font }
        Rectangle {
            visible: header.subtitle.length > 0
            implicitWidth: subtitleText.implicitWidth + 12
            implicitHeight: subtitleText.implicitHeight + 4
            radius: height / 2
            color: Qt.alpha(Theme.mutedText, 0.12)
            Text { id: subtitleText; anchors.centerIn: parent; text: header.subtitle; font: Theme.labelSmall.font; color: Theme.mutedText }
        }
        Item { Layout.fillWidth: true }
        Item { id: trailingSlot; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "taskDialogHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 2 * Theme.spacing.l
            color: Qt.alpha(Theme.primaryAccentLight, 0.3)
            radius: 20
            RowLayout {
                id: headerRow
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.l }
                spacing: Theme.spacing.m
                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 12
                    color: Theme.primaryAccent
                    MaterialIcon { anchors.centerIn: parent; name: root.model.icon; size: 24; color: Theme.colorForBackground(Theme.primaryAccent) }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text { objectName: "taskDialogTitle"; Layout.fillWidth: true; text: root.model.title; font: Theme.titleLarge.font; color: Theme.text }
                    Text { Layout.fillWidth: true; text: root.model.subtitle; font: Theme.bodySmall.font; color: Theme.mutedText }
                }
                RoundButton {
                    objectName: "taskDialogClose"
                    flat: false
                    Material.background: Theme.background10
                    contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
                    onClicked: root.close()
                }
            }
        }

        Flickable {
            id: form
            objectName: "taskDialogForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: sections.implicitHeight + 2 * Theme.spacing.l
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: sections
                x: Theme.spacing.l
                y: Theme.spacing.l
                width: form.width - 2 * Theme.spacing.l
                spacing: Theme.spacing.m

                SectionHeader { icon: "label"; title: root.model.texts.taskName; isRequired: true }
                MyTextFormFieldWithLabel {
                    objectName: "taskNameField"
                    Layout.fillWidth: true
                    showLabel: false
                    label: root.model.texts.taskName
                    hintText: root.model.texts.nameHint
                    text: root.model.name
                    onEdited: (text) => root.model.name = text
                }

                SectionHeader { icon: "description"; title: root.model.texts.taskInstructions; subtitle: root.model.texts.optional }
                MyTextFormFieldWithLabel {
                    objectName: "taskInstructionsField"
                    Layout.fillWidth: true
                    showLabel: false
                    label: root.model.texts.taskInstructions
                    hintText: root.model.texts.instructionsHint
                    minLines: 3
                    maxLines: 3
                    text: root.model.instructions
                    onEdited: (text) => root.model.instructions = text
                }

                SectionHeader {
                    icon: "trending_up"
                    title: root.model.texts.progressions
                    subtitle: root.model.texts.optional
                    KitFilledButton {
                        objectName: "addProgression"
                        tonal: true
                        implicitHeight: 32
                        leftPadding: Theme.spacing.m
                        rightPadding: Theme.spacing.m
                        iconName: "add"
                        text: root.model.texts.add
                        onClicked: root.model.addProgression()
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: rows.implicitHeight
                    radius: 12
                    color: "transparent"
                    border.color: Theme.inputBorder
                    border.width: 1
                    Column {
                        id: rows
                        width: parent.width
                        Repeater {
                            objectName: "progressionRows"
                            model: root.model.progressions
                            delegate: Column {
                                id: row
                                required property int index
                                required property string modelData
                                width: rows.width
                                Rectangle { visible: row.index > 0; width: parent.width; height: 1; color: Theme.inputBorder }
                                RowLayout {
                                    width: parent.width - 2 * Theme.spacing.s
                                    x: Theme.spacing.s
                                    height: 56
                                    spacing: Theme.spacing.s
                                    Rectangle {
                                        Layout.preferredWidth: 28
                                        Layout.preferredHeight: 28
                                        radius: 14
                                        color: Qt.alpha(Theme.primaryAccent, 0.12)
                                        Text { anchors.centerIn: parent; text: row.index + 1; font: Theme.labelMedium.font; color: Theme.primaryAccent }
                                    }
                                    TextField {
                                        objectName: "progressionField_" + row.index
                                        Layout.fillWidth: true
                                        text: row.modelData
                                        placeholderText: root.model.texts.progressionHint
                                        font: Theme.inputText.font
                                        Accessible.name: root.model.texts.progressionLabel + (row.index + 1)
                                        onTextEdited: root.model.setProgression(row.index, text)
                                    }
                                    ToolButton {
                                        objectName: "removeProgression_" + row.index
                                        visible: root.model.canRemoveProgression
                                        ToolTip.visible: hovered
                                        ToolTip.text: root.model.texts.removeProgression
                                        contentItem: MaterialIcon { name: "remove_circle_outline"; size: 20; color: Qt.alpha(Theme.error, 0.7) }
                                        onClicked: root.model.removeProgression(row.index)
                                    }
                                }
                            }
                        }
                    }
                }

                SectionHeader { icon: "attach_file"; title: root.model.texts.attachment; subtitle: root.model.texts.optional }
                SingleFileInput {
                    objectName: "taskAttachmentInput"
                    Layout.fillWidth: true
                    model: root.model.attachmentInput
                }
            }
        }

        Text {
            objectName: "taskDialogNotice"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.l
            Layout.rightMargin: Theme.spacing.l
            Layout.topMargin: Theme.spacing.s
            visible: root.model.notice.length > 0
            text: root.model.notice
            font: Theme.bodySmall.font
            color: Theme.error
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.l
            spacing: Theme.spacing.m
            Button {
                objectName: "taskDialogCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                text: root.model.texts.cancel
                onClicked: root.close()
                background: Rectangle { radius: height / 2; color: "transparent"; border.color: Theme.inputBorder; border.width: 1 }
            }
            KitFilledButton {
                objectName: "taskDialogSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                iconName: root.model.saveIcon
                text: root.model.saveText
                onClicked: if (root.model.save()) root.close()
            }
        }
    }
}
