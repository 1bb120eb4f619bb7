import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// One interval of the program being composed: its handle and number, how it ends and what it holds the
// machine at. Its face is drawn in one item over its controls and places them (each names its part); a
// field or a choice makes its input only when the athlete presses it or tabs to it. Every change goes to the
// editor's model by row.
Rectangle {
    id: root
    required property IntervalEditorModel editor
    required property int index
    required property int number
    required property int endType
    required property var endTypeOptions
    required property string endTypeText
    required property string endValueText
    required property string endUnit
    required property string minutes
    required property string seconds
    required property int targetType
    required property var targetTypeOptions
    required property string targetTypeText
    required property string targetValueText
    required property string targetUnit
    required property bool targetDecimal
    // Drawn lifted while its handle carries it.
    property bool raised: false
    // The handle was pressed, carried `offset` pixels down (up when negative), and let go at this height of
    // the window: the list moves the row there.
    signal handlePressed()
    signal handleMoved(real offset)
    signal handleReleased(real windowY)

    implicitHeight: rowFace.implicitHeight
    radius: root.raised ? 8 : 10
    // Opaque while lifted, so the rows it passes over do not show through.
    color: root.raised ? Qt.tint(Theme.background00, Qt.alpha(Theme.primaryAccent, 0.12))
                       : Qt.alpha(Theme.primaryAccent, 0.06)
    border.width: root.raised ? 2 : 0
    border.color: Theme.primaryAccent

    MouseArea {
        id: handleArea
        objectName: "dragHandle"
        property real pressedAt: 0
        IntervalRowFace.part: IntervalRowFace.Handle
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            handleArea.pressedAt = handleArea.mapToItem(null, mouse.x, mouse.y).y
            root.handlePressed()
        }
        onPositionChanged: mouse => root.handleMoved(handleArea.mapToItem(null, mouse.x, mouse.y).y - handleArea.pressedAt)
        onReleased: mouse => root.handleReleased(handleArea.mapToItem(null, mouse.x, mouse.y).y)
        onCanceled: root.handleReleased(handleArea.pressedAt)
    }
    IntervalRowButton {
        objectName: "duplicateInterval"
        IntervalRowFace.part: IntervalRowFace.Duplicate
        toolTip: Texts.app.cardioWorkout.duplicate
        onClicked: root.editor.duplicateInterval(root.index)
    }
    IntervalRowButton {
        objectName: "removeInterval"
        IntervalRowFace.part: IntervalRowFace.Remove
        toolTip: Texts.app.cardioWorkout.delete_
        onClicked: root.editor.removeInterval(root.index)
    }

    IntervalChoiceField {
        id: endChoice
        objectName: "endTypeDropdown"
        IntervalRowFace.part: IntervalRowFace.EndChoice
        label: Texts.app.cardioWorkout.intervalEnd
        items: root.endTypeOptions
        value: root.endType
        valueText: root.endTypeText
        onEdited: value => root.editor.setEndType(root.index, value)
    }
    IntervalNumberField {
        id: minutesField
        objectName: "minutesField"
        IntervalRowFace.part: IntervalRowFace.Minutes
        valueText: root.minutes
        unit: "m"
        onTyped: text => root.editor.setMinutesText(root.index, text)
    }
    IntervalNumberField {
        id: secondsField
        objectName: "secondsField"
        // The model refuses seconds above 59, and the field then goes back to the last it took.
        property string accepted: root.seconds
        IntervalRowFace.part: IntervalRowFace.Seconds
        valueText: root.seconds
        unit: "s"
        onTyped: text => {
            if (root.editor.setSecondsText(root.index, text))
                secondsField.accepted = text
            else
                secondsField.input.text = secondsField.accepted
        }
    }
    IntervalNumberField {
        id: endValueField
        objectName: "endValueField"
        IntervalRowFace.part: IntervalRowFace.EndValue
        valueText: root.endValueText
        unit: root.endUnit
        onTyped: text => root.editor.setEndValueText(root.index, text)
    }

    IntervalChoiceField {
        id: targetChoice
        objectName: "targetTypeDropdown"
        IntervalRowFace.part: IntervalRowFace.TargetChoice
        label: Texts.app.cardioWorkout.intervalTarget
        items: root.targetTypeOptions
        value: root.targetType
        valueText: root.targetTypeText
        onEdited: value => root.editor.setTargetType(root.index, value)
    }
    IntervalNumberField {
        id: targetField
        objectName: "targetValueField"
        IntervalRowFace.part: IntervalRowFace.TargetValue
        valueText: root.targetValueText
        unit: root.targetUnit
        decimal: root.targetDecimal
        onTyped: text => root.editor.setTargetValueText(root.index, text)
    }

    // Over the controls, which it lets the pointer through to, and places; a part whose control was made draws
    // itself.
    IntervalRowFace {
        id: rowFace
        objectName: "intervalRowFace"
        width: root.width
        editor: root.editor
        row: root.index
        theme: Theme
        liveParts: (endChoice.item ? IntervalRowFace.EndChoice : 0)
                   | (minutesField.input ? IntervalRowFace.Minutes : 0)
                   | (secondsField.input ? IntervalRowFace.Seconds : 0)
                   | (endValueField.input ? IntervalRowFace.EndValue : 0)
                   | (targetChoice.item ? IntervalRowFace.TargetChoice : 0)
                   | (targetField.input ? IntervalRowFace.TargetValue : 0)
    }
}
