import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A behaviour's rep range beside its metric, in two equal halves.
// Two halves of a fixed share: a layout of two items whose sizes come from their parent settles on none.
Row {
    id: root
    objectName: "repRangeInputField"
    required property ProgrammingInputsViewModel model
    readonly property var texts: Texts.editRoutine.baseExerciseProgramming.repRange

    readonly property real half: (root.width - root.spacing) / 2

    spacing: Theme.spacing.s

    Column {
        width: root.half
        TextField {
            objectName: "repRangeField"
            leftPadding: Theme.spacing.s
            background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
            width: parent.width
            text: root.model.repRangeText
            placeholderText: root.texts.label
            placeholderTextColor: Theme.hintText
            font: Theme.inputText.font
            color: Theme.text
            validator: RegularExpressionValidator { regularExpression: /[0-9-]*/ }
            onTextEdited: root.model.editRepRange(text)
        }
        Text {
            objectName: "repRangeError"
            visible: root.model.repRangeError !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: root.model.repRangeError
            color: Theme.error
            font: Theme.bodySmall.font
        }
    }
    MyDropdownButtonFormField {
        objectName: "repRangeMetric"
        width: root.half
        showLabel: false
        items: root.model.repRangeMetricItems
        value: root.model.repRangeMetricIndex
        onEdited: value => root.model.chooseRepRangeMetric(value)
    }
}
