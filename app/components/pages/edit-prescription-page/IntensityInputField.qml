import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A behaviour's intensity beside its metric, in two equal halves.
// Two halves of a fixed share: a layout of two items whose sizes come from their parent settles on none.
Row {
    id: root
    objectName: "intensityInputField"
    required property ProgrammingInputsViewModel model

    readonly property real half: (root.width - root.spacing) / 2

    spacing: Theme.spacing.s

    Column {
        width: root.half
        TextField {
            objectName: "intensityField"
            leftPadding: Theme.spacing.s
            background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
            width: parent.width
            text: root.model.intensityText
            placeholderText: Texts.editRoutine.baseExerciseProgramming.intensity.label
            placeholderTextColor: Theme.hintText
            font: Theme.inputText.font
            color: Theme.text
            validator: RegularExpressionValidator { regularExpression: /[0-9-]*/ }
            onTextEdited: root.model.editIntensity(text)
        }
        Text {
            objectName: "intensityError"
            visible: root.model.intensityError !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: root.model.intensityError
            color: Theme.error
            font: Theme.bodySmall.font
        }
    }
    MyDropdownButtonFormField {
        objectName: "intensityMetric"
        width: root.half
        showLabel: false
        items: root.model.intensityMetricItems
        value: root.model.intensityMetricIndex
        onEdited: value => root.model.chooseIntensityMetric(value)
    }
}
