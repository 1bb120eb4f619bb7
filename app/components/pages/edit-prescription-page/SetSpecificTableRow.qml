import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// One set of the per-set table: its number, rest, rep range and intensity. The fields keep what is typed;
// their texts come from the set's entry when the row is made.
Column {
    id: root
    required property int index
    required property string setNumber
    required property var rest
    required property string repRange
    required property string repRangeError
    required property string intensity
    required property string intensityError
    required property bool isLast
    required property var rows
    required property real setColumnWidth

    objectName: "set_row_" + root.index
    spacing: Theme.spacing.xs

    RowLayout {
        width: root.width
        spacing: Theme.spacing.xs
        Text {
            objectName: "setNumber"
            Layout.preferredWidth: root.setColumnWidth
            Layout.alignment: Qt.AlignTop
            topPadding: Theme.spacing.s
            text: root.setNumber
            color: Theme.text
            font: Theme.titleSmall.font
        }
        DurationInputField {
            objectName: "setrest_" + root.index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: ""
            compact: true
            allowInfinity: true
            value: root.rest
            onEdited: value => root.rows.editRest(root.index, value)
        }
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            TextField {
                objectName: "rowRepRange"
                leftPadding: Theme.spacing.s
                background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
                width: parent.width
                text: root.repRange
                placeholderText: Texts.coaching.prescriptionEditor.table.repRangeHint
                placeholderTextColor: Theme.hintText
                font: Theme.inputText.font
                color: Theme.text
                validator: RegularExpressionValidator { regularExpression: /[0-9-]*/ }
                onTextEdited: root.rows.editRepRange(root.index, text)
            }
            Text {
                objectName: "rowRepRangeError"
                visible: root.repRangeError !== ""
                width: parent.width
                maximumLineCount: 2
                wrapMode: Text.Wrap
                text: root.repRangeError
                color: Theme.error
                font: Theme.bodySmall.font
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            TextField {
                objectName: "rowIntensity"
                leftPadding: Theme.spacing.s
                background: InputDecoration { implicitHeight: Theme.sizes.control; focused: parent.activeFocus; fillColor: Theme.background10 }
                width: parent.width
                text: root.intensity
                placeholderText: Texts.coaching.prescriptionEditor.table.intensityHint
                placeholderTextColor: Theme.hintText
                font: Theme.inputText.font
                color: Theme.text
                validator: RegularExpressionValidator { regularExpression: /[0-9-]*/ }
                onTextEdited: root.rows.editIntensity(root.index, text)
            }
            Text {
                objectName: "rowIntensityError"
                visible: root.intensityError !== ""
                width: parent.width
                maximumLineCount: 2
                wrapMode: Text.Wrap
                text: root.intensityError
                color: Theme.error
                font: Theme.bodySmall.font
            }
        }
    }
    Rectangle {
        objectName: "divider"
        visible: !root.isLast
        width: root.width
        height: 1
        color: Theme.inputBorder
    }
}
