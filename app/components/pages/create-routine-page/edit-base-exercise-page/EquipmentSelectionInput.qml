import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The equipment the preset requires as chips, and "Edit Equipment" for the selection dialog.
ColumnLayout {
    id: root
    required property EquipmentSelectionInputViewModel model
    spacing: Theme.spacing.s

    Text {
        text: Texts.app.equipmentSelection.definitionTitle
        font: Theme.titleSmall.font
        color: Theme.text
    }
    MyCard {
        objectName: "progressionEquipmentHint"
        Layout.fillWidth: true
        visible: root.model.isProgression
        color: Theme.foreground
        implicitHeight: hintRow.implicitHeight + 2 * Theme.spacing.m
        RowLayout {
            id: hintRow
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            MaterialIcon { name: "info_outline"; size: 20; color: Theme.primaryAccent }
            Text {
                Layout.fillWidth: true
                text: Texts.app.equipmentSelection.progressionHint
                wrapMode: Text.Wrap
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing.s
        MyCard {
            objectName: "equipmentChips"
            Layout.fillWidth: true
            implicitHeight: Math.max(chips.implicitHeight, empty.implicitHeight) + 2 * Theme.spacing.s
            Flow {
                id: chips
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                spacing: 4
                visible: !root.model.isEmpty
                Repeater {
                    model: root.model.chips
                    delegate: MyChip {
                        required property var modelData
                        objectName: "equipmentChip_" + modelData.name
                        title: modelData.label
                    }
                }
            }
            Row {
                id: empty
                objectName: "noEquipment"
                x: Theme.spacing.s
                y: Theme.spacing.s
                visible: root.model.isEmpty
                spacing: Theme.spacing.s
                opacity: 0.5
                MaterialIcon { name: "fitness_center"; size: 20; color: Theme.text }
                Text { text: Texts.app.equipmentSelection.noEquipmentSelected; color: Theme.text; font: Theme.bodyMedium.font }
            }
        }
        KitFilledButton {
            objectName: "editEquipment"
            tonal: true
            iconName: "edit"
            text: Texts.app.equipmentSelection.editEquipment
            onClicked: root.model.openDialog()
        }
    }
    EquipmentSelectionDialog { model: root.model }
}
