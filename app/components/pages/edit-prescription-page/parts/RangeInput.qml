import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A range typed as "8" or "8-12" beside its metric: the label block above, the check's message under the field.
Column {
    id: root
    required property string label
    required property string explanation
    required property string hintText
    required property string text
    required property string errorText
    required property var metricItems
    required property int metricIndex

    signal edited(string text)
    signal metricChosen(int index)

    spacing: Theme.spacing.xxs

    MyInputLabels { width: root.width; label: root.label; sublabel: root.explanation }
    // Two halves of a fixed share: a layout of two items whose sizes come from their parent settles on none.
    Row {
        id: halves
        readonly property real half: (root.width - halves.spacing) / 2
        width: root.width
        spacing: Theme.spacing.s
        Column {
            width: halves.half
            TextField {
                objectName: "rangeField"
                leftPadding: Theme.spacing.s
                background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
                width: parent.width
                text: root.text
                placeholderText: root.hintText
                placeholderTextColor: Theme.hintText
                font: Theme.inputText.font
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
        MyDropdownButtonFormField {
            objectName: "metricDropdown"
            width: halves.half
            showLabel: false
            items: root.metricItems
            value: root.metricIndex
            onEdited: value => root.metricChosen(value)
        }
    }
}
