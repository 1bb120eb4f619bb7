import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PrescriptionEditor
import Movara.AbilityConfigPage

// The body of a prescription value dialog: the inputs of the dynamic behaviour and, for the rep range and
// the intensity, of the static one, each under its heading. The kit dialog draws the title and buttons.
Column {
    id: root
    required property PrescriptionValueDialogViewModel model

    width: 360
    spacing: Theme.spacing.s

    Text {
        visible: root.model.dynamicHeading.length > 0
        text: root.model.dynamicHeading
        font: Theme.titleSmall.font
        color: Theme.titleSmall.color
    }
    Loader {
        objectName: "dynamicInputs"
        width: root.width
        active: root.model.dynamicInputs !== null
        sourceComponent: root.model.kind === PrescriptionValueDialogViewModel.RepRange ? repRange
                         : root.model.kind === PrescriptionValueDialogViewModel.Goal ? goal : intensity
        property ProgrammingInputsViewModel inputs: root.model.dynamicInputs
    }
    Text {
        visible: root.model.staticHeading.length > 0
        text: root.model.staticHeading
        font: Theme.titleSmall.font
        color: Theme.titleSmall.color
    }
    Loader {
        objectName: "staticInputs"
        width: root.width
        active: root.model.staticInputs !== null
        sourceComponent: root.model.kind === PrescriptionValueDialogViewModel.RepRange ? repRange : intensity
        property ProgrammingInputsViewModel inputs: root.model.staticInputs
    }

    Component { id: repRange; RepRangeInputField { model: parent.inputs } }
    Component { id: intensity; IntensityInputField { model: parent.inputs } }
    Component { id: goal; GoalInputField { model: parent.inputs } }
}
