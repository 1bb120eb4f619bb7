import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A number of an interval with its unit: the shown text follows the value while the field has no focus,
// and every edit is handed on as typed (the model decides what it reads as a number).
TextField {
    id: root
    required property string valueText
    property string unit: ""
    property bool decimal: false
    signal typed(string text)

    // Not bound: while the athlete types, the field keeps their text.
    Component.onCompleted: root.text = root.valueText
    onValueTextChanged: {
        if (!root.activeFocus)
            root.text = root.valueText
    }
    inputMethodHints: root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
    validator: RegularExpressionValidator {
        regularExpression: root.decimal ? /^\d*[.,]?\d*$/ : /^\d*$/
    }
    rightPadding: unitLabel.implicitWidth + Theme.spacing.s
    font: Theme.inputText.font
    selectByMouse: true
    onTextEdited: root.typed(root.text)
    onActiveFocusChanged: {
        if (root.activeFocus)
            root.selectAll()
        else
            root.text = root.valueText
    }

    Label {
        id: unitLabel
        anchors { right: parent.right; rightMargin: Theme.spacing.xs; verticalCenter: parent.verticalCenter }
        text: root.unit
        font: Theme.labelSmall.font
        color: Theme.mutedText
    }
}
