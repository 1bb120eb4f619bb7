import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A behaviour's rep range beside its metric, in two equal halves.
RowLayout {
    id: root
    objectName: "repRangeInputField"
    required property ProgrammingInputsViewModel model
    readonly property var texts: Texts.editRoutine.baseExerciseProgramming.repRange

    spacing: Theme.spacing.s

    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        TextField {
            objectName: "repRangeField"
            width: parent.width
            text: root.model.repRangeText
            placeholderText: root.texts.label
            placeholderTextColor: Theme.hintText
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
    ComboBox {
        objectName: "repRangeMetric"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        model: root.model.repRangeMetricLabels
        currentIndex: root.model.repRangeMetricIndex
        displayText: root.model.repRangeMetricIndex < 0 ? "" : currentText
        onActivated: index => root.model.chooseRepRangeMetric(index)
    }
}
