import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// What the connected machine reports it can do: its type, the targets it accepts and the data it sends.
KitPageDialog {
    id: root
    property var capabilities: ({})

    function openWith(list) {
        // Without a record the dialog does not open.
        if (list.deviceType === undefined)
            return
        root.capabilities = list
        root.open()
    }

    objectName: "deviceCapabilitiesDialog"
    width: Math.min(420, parent ? parent.width - 32 : 420)
    height: Math.min(implicitHeight, parent ? parent.height - 64 : 600)

    header: RowLayout {
        spacing: Theme.spacing.s
        Item { implicitWidth: Theme.spacing.m }
        MaterialIcon { name: "info"; color: Theme.text }
        Label {
            Layout.fillWidth: true
            topPadding: Theme.spacing.m
            bottomPadding: Theme.spacing.s
            text: Texts.app.cardioWorkout.deviceCapabilities
            font: Theme.titleMedium.font
            color: Theme.text
        }
    }

    contentItem: Flickable {
        implicitHeight: sections.implicitHeight
        contentHeight: sections.implicitHeight
        clip: true
        // Positioners, not layouts: the content of a closed dialog has no window to lay a layout out anew.
        Column {
            id: sections
            width: parent.width
            spacing: Theme.spacing.m
            Repeater {
                model: [
                    { title: Texts.app.cardioWorkout.deviceType, items: root.capabilities.deviceType !== undefined ? [root.capabilities.deviceType] : [], empty: "" },
                    { title: Texts.app.cardioWorkout.controlCapabilities, items: root.capabilities.controls || [], empty: Texts.app.cardioWorkout.noControlCapabilities },
                    { title: Texts.app.cardioWorkout.dataCapabilities, items: root.capabilities.data || [], empty: Texts.app.cardioWorkout.noDataCapabilities }
                ]
                Column {
                    id: section
                    required property var modelData
                    width: parent ? parent.width : 0
                    spacing: Theme.spacing.xs
                    Label { text: section.modelData.title; font.bold: true; color: Theme.primaryAccent }
                    Repeater {
                        model: section.modelData.items
                        Row {
                            id: item
                            required property var modelData
                            leftPadding: Theme.spacing.m
                            spacing: Theme.spacing.s
                            MaterialIcon { name: "check_circle"; size: 18; color: Theme.success }
                            Label { objectName: "capabilityItem"; anchors.verticalCenter: parent.verticalCenter; text: item.modelData; color: Theme.text }
                        }
                    }
                    Label {
                        objectName: "capabilityEmpty"
                        visible: section.modelData.items.length === 0 && section.modelData.empty !== ""
                        leftPadding: Theme.spacing.m
                        text: section.modelData.empty
                        font.italic: true
                        color: Theme.mutedText
                    }
                }
            }
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: Theme.spacing.m
        KitDialogButton {
            objectName: "closeCapabilities"
            buttonStyle: DialogButtonStyle.Neutral
            text: Texts.app.general.close
            onClicked: root.close()
        }
    }
}
