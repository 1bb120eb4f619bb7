import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.SelectionViews

// One equipment preset's name and equipment; "Reset" for a built-in preset, Save for every one.
Item {
    id: root
    objectName: "editEquipmentPresetPage"
    required property EditEquipmentPresetPageViewModel model

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        ToolButton {
            objectName: "backButton"
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.back()
        }
        Text { Layout.fillWidth: true; text: root.model.title; color: Theme.text; font: Theme.titleMedium.font }
        Button {
            objectName: "resetPreset"
            visible: root.model.isDefault
            flat: true
            text: Texts.questionnaire.equipment.presets.resetToDefault
            onClicked: root.model.resetToDefault()
        }
        ToolButton {
            objectName: "savePreset"
            ToolTip.text: Texts.app.general.save
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.save()
        }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: body.implicitHeight + Theme.spacing.l
        ResponsiveContainer {
            width: parent.width
            height: body.implicitHeight
            Column {
                id: body
                spacing: Theme.spacing.m
                MyCard {
                    objectName: "defaultPresetInfo"
                    visible: root.model.isDefault
                    width: parent.width
                    height: info.implicitHeight + 2 * Theme.spacing.m
                    color: Theme.foreground
                    Row {
                        id: info
                        x: Theme.spacing.m
                        y: Theme.spacing.m
                        spacing: Theme.spacing.m
                        MaterialIcon { name: "info_outline"; size: 24; color: Theme.textAlpha }
                        Column {
                            width: body.width - 72
                            Text { text: root.model.displayName; color: Theme.text; font: Theme.titleSmall.font }
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: Texts.questionnaire.equipment.presets.customizeDefaultPreset
                                color: Theme.textAlpha
                                font: Theme.bodySmall.font
                            }
                        }
                    }
                }
                MyTextFormFieldWithLabel {
                    objectName: "presetNameField"
                    visible: !root.model.isDefault
                    width: parent.width
                    label: Texts.questionnaire.equipment.presets.presetName
                    hintText: Texts.questionnaire.equipment.presets.presetNameHint
                    maxLines: 1
                    text: root.model.name
                    onEdited: text => root.model.name = text
                }
                EquipmentCheckList {
                    width: parent.width
                    sections: root.model.equipmentSections
                    onToggled: name => root.model.toggleEquipment(name)
                }
            }
        }
    }
}
