import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A behaviour's intensity beside its metric, in two equal halves.
RowLayout {
    id: root
    objectName: "intensityInputField"
    required property ProgrammingInputsViewModel model

    spacing: Theme.spacing.s

    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        TextField {
            objectName: "intensityField"
            width: parent.width
            text: root.model.intensityText
            placeholderText: Texts.editRoutine.baseExerciseProgramming.intensity.label
            placeholderTextColor: Theme.hintText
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
    ComboBox {
        objectName: "intensityMetric"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        model: root.model.intensityMetricLabels
        currentIndex: root.model.intensityMetricIndex
        displayText: root.model.intensityMetricIndex < 0 ? "" : currentText
        onActivated: index => root.model.chooseIntensityMetric(index)
    }
}
