import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The day's adjustments below the start button: "Reset Adjustments" once the day was adjusted, then the
// duration and equipment chips, aligned to the end; each chip opens its sheet.
Item {
    id: root
    required property RoutineAdjustmentOptionsViewModel model

    implicitHeight: row.implicitHeight + Theme.spacing.s
    height: visible ? implicitHeight : 0

    Row {
        id: row
        objectName: "adjustmentOptionsRow"
        anchors.right: parent.right
        y: Theme.spacing.s
        spacing: Theme.spacing.s

        KitFilledButton {
            objectName: "resetAdjustments"
            visible: root.model.showsReset
            anchors.verticalCenter: parent.verticalCenter
            accent: Theme.foreground
            text: Texts.routine.resetAdjustments
            onClicked: root.model.resetAdjustments()
        }
        AdjustmentChip {
            objectName: "durationChip"
            label: root.model.durationLabel
            enabled: root.model.isEnabled
            onTapped: root.model.openDurationDialog()
        }
        AdjustmentChip {
            objectName: "equipmentChip"
            label: root.model.equipmentLabel
            enabled: root.model.isEnabled
            onTapped: root.model.openEquipmentDialog()
        }
    }

    RoutineDurationDialog { model: root.model }
    RoutineEquipmentDialog { model: root.model }
}
