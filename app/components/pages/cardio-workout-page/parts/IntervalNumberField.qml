import QtQuick
import Movara.Shared
import Movara.CardioWorkoutPage

// A number of an interval with its unit, drawn as the style's underlined field. Until the athlete presses it
// or tabs to it, it is the value in plain text; then its text input is made in its place and stays. A list
// makes rows far more often than the athlete types in one, and an input with its check costs several texts.
// The input's text follows the value while the input has no focus, and every edit is handed on as typed (the
// model decides what it reads as a number).
Text {
    id: root
    required property string valueText
    property string unit: ""
    property bool decimal: false
    // The text input once it is made, for whoever drives or corrects it.
    readonly property TextInput input: editor.item as TextInput
    signal typed(string text)

    text: root.input ? "" : root.valueText
    onValueTextChanged: {
        if (root.input && !root.input.activeFocus)
            root.input.text = root.valueText
    }
    // The focus arriving by Tab makes the input and goes on to it; once made, the input itself takes Tab.
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (!root.activeFocus)
            return
        if (root.input)
            root.input.forceActiveFocus()
        else
            editor.active = true
    }
    topPadding: 8
    bottomPadding: 16
    rightPadding: unitLabel.implicitWidth + Theme.spacing.s
    verticalAlignment: Text.AlignVCenter
    // Clipped as the input is: a clipped text also draws its digits as the input draws them.
    clip: true
    font: Theme.inputText.font
    color: Theme.text

    Rectangle {
        y: root.height - root.bottomPadding + 8 - height
        width: root.width
        height: root.input && root.input.activeFocus ? 2 : 1
        color: root.input && root.input.activeFocus ? Theme.primaryAccent : Theme.hintText
    }
    Text {
        id: unitLabel
        x: root.width - width - Theme.spacing.xs
        y: (root.height - height) / 2
        text: root.unit
        font: Theme.labelSmall.font
        color: Theme.mutedText
    }
    MouseArea {
        width: root.width
        height: root.height
        enabled: !root.input
        cursorShape: Qt.IBeamCursor
        onPressed: editor.active = true
    }
    Loader {
        id: editor
        width: root.width
        height: root.height
        active: false
        sourceComponent: TextInput {
            id: input
            // Not bound: while the athlete types, the field keeps their text.
            Component.onCompleted: input.text = root.valueText
            inputMethodHints: root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
            validator: IntervalNumberValidator { decimal: root.decimal }
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            rightPadding: root.rightPadding
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            activeFocusOnTab: true
            font: root.font
            color: root.color
            selectionColor: Theme.primaryAccent
            selectedTextColor: "white"
            selectByMouse: true
            onTextEdited: root.typed(input.text)
            onActiveFocusChanged: {
                if (input.activeFocus)
                    input.selectAll()
                else
                    input.text = root.valueText
            }
        }
        // Left out of the chain only once the focus has gone on: an item cannot leave it while it has the focus.
        onLoaded: {
            root.input.forceActiveFocus()
            root.activeFocusOnTab = false
        }
    }
}
