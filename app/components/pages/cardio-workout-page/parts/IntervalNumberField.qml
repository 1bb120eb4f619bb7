import QtQuick
import Movara.Shared
import Movara.CardioWorkoutPage

// A number of an interval with its unit: the shown text follows the value while the field has no focus,
// and every edit is handed on as typed (the model decides what it reads as a number).
// A bare text input drawn as the style's underlined field: a row holds up to three of these, and a styled
// field costs several plain rows.
TextInput {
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
    validator: IntervalNumberValidator { decimal: root.decimal }
    topPadding: 8
    bottomPadding: 16
    rightPadding: unitLabel.implicitWidth + Theme.spacing.s
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    activeFocusOnTab: true
    font: Theme.inputText.font
    color: Theme.text
    selectionColor: Theme.primaryAccent
    selectedTextColor: "white"
    selectByMouse: true
    onTextEdited: root.typed(root.text)
    onActiveFocusChanged: {
        if (root.activeFocus)
            root.selectAll()
        else
            root.text = root.valueText
    }

    Rectangle {
        y: root.height - root.bottomPadding + 8 - height
        width: root.width
        height: root.activeFocus ? 2 : 1
        color: root.activeFocus ? Theme.primaryAccent : Theme.hintText
    }
    Text {
        id: unitLabel
        anchors { right: parent.right; rightMargin: Theme.spacing.xs; verticalCenter: parent.verticalCenter }
        text: root.unit
        font: Theme.labelSmall.font
        color: Theme.mutedText
    }
}
