import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.SelectionViews
import Movara.RoutinePage

// The equipment sheet: where the user trains today, one of the saved equipment presets.
AdjustmentSheet {
    id: root
    required property RoutineAdjustmentOptionsViewModel model

    objectName: "equipmentSheet"
    title: Texts.routine.routineAdjustments.equipmentSelection
    visible: root.model.equipmentDialogOpen
    onCancelled: root.model.cancel()
    onAccepted: root.model.done()

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: Texts.routine.routineAdjustments.whereWillYouBeTraining
        color: Theme.text
        font: Theme.titleMedium.font
    }
    Loader {
        width: parent.width
        active: root.model.equipmentPresets !== null
        sourceComponent: EquipmentPresetSelection { model: root.model.equipmentPresets }
    }
}
