import QtQuick
import Movara.Shared
import Movara.CardioWorkoutPage

// A number of an interval with its unit, as the style's underlined field. Until the athlete presses it or
// tabs to it, the row's face draws its value, unit and underline here; then its text input is made in its
// place and stays. A list makes rows far more often than the athlete types in one, and an input with its
// check costs several texts.
// The input's text follows the value while the input has no focus, and every edit is handed on as typed (the
// model decides what it reads as a number).
MouseArea {
    id: root
    required property string valueText
    property string unit: ""
    property bool decimal: false
    // The text input once it is made, for whoever drives or corrects it. Set when it is made rather than
    // bound: every row makes several fields, and few of them ever make their inputs.
    property TextInput input: null
    signal typed(string text)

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
    cursorShape: Qt.IBeamCursor
    onPressed: editor.active = true

    Loader {
        id: editor
        active: false
        sourceComponent: Item {
            property alias input: input
            width: root.width
            height: root.height

            TextInput {
                id: input
                width: parent.width
                height: parent.height
                // Not bound: while the athlete types, the field keeps their text.
                Component.onCompleted: input.text = root.valueText
                inputMethodHints: root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
                validator: IntervalNumberValidator { decimal: root.decimal }
                topPadding: root.IntervalRowFace.fieldTop
                bottomPadding: root.IntervalRowFace.fieldBottom
                rightPadding: unitLabel.implicitWidth + Theme.spacing.s
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                activeFocusOnTab: true
                font: Theme.inputText.font
                color: Theme.text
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
            Rectangle {
                y: root.height - root.IntervalRowFace.underlineLift - height
                width: root.width
                height: input.activeFocus ? Theme.shapes.focusBorder : Theme.shapes.border
                color: input.activeFocus ? Theme.primaryAccent : Theme.hintText
            }
            Text {
                id: unitLabel
                x: root.width - width - Theme.spacing.xs
                y: (root.height - height) / 2
                text: root.unit
                font: Theme.labelSmall.font
                color: Theme.mutedText
            }
        }
        // Left out of the chain only once the focus has gone on: an item cannot leave it while it has the focus.
        onLoaded: {
            root.input = editor.item.input
            root.input.forceActiveFocus()
            root.activeFocusOnTab = false
        }
    }
}
