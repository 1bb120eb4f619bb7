import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// A range typed as "8" or "8-12" beside its metric: the label block above, the check's message under the field.
Column {
    id: root
    required property string label
    required property string explanation
    required property string hintText
    required property string text
    required property string errorText
    required property var metricLabels
    required property int metricIndex

    signal edited(string text)
    signal metricChosen(int index)

    spacing: Theme.spacing.xxs

    MyInputLabels { width: root.width; label: root.label; sublabel: root.explanation }
    RowLayout {
        width: root.width
        spacing: Theme.spacing.s
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            TextField {
                objectName: "rangeField"
                width: parent.width
                text: root.text
                placeholderText: root.hintText
                placeholderTextColor: Theme.hintText
                color: Theme.text
                validator: RegularExpressionValidator { regularExpression: /[0-9-]*/ }
                onTextEdited: root.edited(text)
            }
            Text {
                objectName: "rangeError"
                visible: root.errorText !== ""
                width: parent.width
                text: root.errorText
                wrapMode: Text.Wrap
                color: Theme.error
                font: Theme.bodySmall.font
            }
        }
        ComboBox {
            objectName: "metricDropdown"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            model: root.metricLabels
            currentIndex: root.metricIndex
            displayText: root.metricIndex < 0 ? "" : currentText
            onActivated: index => root.metricChosen(index)
        }
    }
}
