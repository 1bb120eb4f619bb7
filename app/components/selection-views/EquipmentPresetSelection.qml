import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.SelectionViews

// The equipment presets of a training place: the title, one row per preset and "Add Custom Preset".
Column {
    id: root
    required property EquipmentPresetSelectionViewModel model

    spacing: Theme.spacing.s

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.questionnaire.equipment.trainingLocation
        color: Theme.text
        font: Theme.titleMedium.font
    }
    Text {
        objectName: "presetsSubtitle"
        visible: root.model.allowCustomPresets
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.questionnaire.equipment.presets.subtitle
        color: Theme.textAlpha
        font: Theme.bodySmall.font
    }
    Repeater {
        objectName: "presetItems"
        model: root.model.items
        EquipmentPresetItem {
            required property var modelData
            required property int index
            objectName: "presetItem_" + index
            width: root.width
            item: modelData
            showEditButton: root.model.showEditButton
            onSelected: root.model.select(index)
            onEdited: root.model.edit(index)
            onDeleted: root.model.remove(index)
        }
    }
    Item {
        visible: root.model.allowCustomPresets
        width: parent.width
        height: addButton.implicitHeight
        KitFilledButton {
            id: addButton
            objectName: "addCustomPreset"
            anchors.right: parent.right
            tonal: true
            iconName: "add"
            text: Texts.questionnaire.equipment.presets.addCustomPreset
            onClicked: root.model.addCustomPreset()
        }
    }
}
