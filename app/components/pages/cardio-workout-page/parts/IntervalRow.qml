import QtQuick
import Movara.Shared
import Movara.CardioWorkoutPage

// One interval of the program being composed: its handle and number, how it ends and what it holds the
// machine at. Every change goes to the editor's model by row.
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
    required property bool capabilityWarning
    // Drawn lifted while its handle carries it.
    property bool raised: false
    // The handle was pressed, carried `offset` pixels down (up when negative), and let go at this height of
    // the window: the list moves the row there.
    signal handlePressed()
    signal handleMoved(real offset)
    signal handleReleased(real windowY)

    // Placed by hand, line under line, with 12 px around and between: positioners would arrange a row again
    // on every change of a text inside, and a list makes many rows.
    readonly property real choiceWidth: (root.width - 36) * 4 / 9
    readonly property real valueX: 24 + root.choiceWidth
    readonly property real valueWidth: root.width - 36 - root.choiceWidth
    readonly property real endLineY: endCaption.y + endCaption.height + 12
    readonly property real endLineHeight: Math.max(endChoice.height, endFields.height)
    readonly property real targetCaptionY: root.endLineY + root.endLineHeight + 12
    readonly property real targetLineY: root.targetCaptionY + Math.max(targetCaption.height, warning.height) + 12
    readonly property real targetLineHeight: Math.max(targetChoice.height, targetField.visible ? targetField.height : 0)

    implicitHeight: root.targetLineY + root.targetLineHeight + 12
    radius: root.raised ? 8 : 10
    // Opaque while lifted, so the rows it passes over do not show through.
    color: root.raised ? Qt.tint(Theme.background00, Qt.alpha(Theme.primaryAccent, 0.12))
                       : Qt.alpha(Theme.primaryAccent, 0.06)
    border.width: root.raised ? 2 : 0
    border.color: Theme.primaryAccent

    MaterialIcon {
        id: handle
        objectName: "dragHandle"
        x: 12
        y: 12 + (removeButton.height - handle.height) / 2
        name: "drag_indicator"
        color: Theme.mutedText
        MouseArea {
            id: handleArea
            property real pressedAt: 0
            x: -8
            y: -8
            width: handle.width + 16
            height: handle.height + 16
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
    }
    Rectangle {
        x: handle.x + handle.width + Theme.spacing.s
        y: 12 + (removeButton.height - 24) / 2
        width: 24
        height: 24
        radius: 12
        color: Theme.primaryAccent
        Text {
            anchors.centerIn: parent
            text: root.number
            // The size a style label takes by default.
            font.pixelSize: 14
            font.bold: true
            color: "white"
        }
    }
    IntervalRowButton {
        objectName: "duplicateInterval"
        x: removeButton.x - Theme.spacing.s - width
        y: 12
        iconName: "content_copy"
        toolTip: Texts.app.cardioWorkout.duplicate
        onClicked: root.editor.duplicateInterval(root.index)
    }
    IntervalRowButton {
        id: removeButton
        objectName: "removeInterval"
        x: root.width - 12 - width
        y: 12
        iconName: "delete"
        iconColor: Theme.error
        toolTip: Texts.app.cardioWorkout.delete_
        onClicked: root.editor.removeInterval(root.index)
    }

    Text {
        id: endCaption
        x: 12
        y: 24 + removeButton.height
        text: "ENDS AFTER"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Theme.mutedText
    }
    IntervalChoiceField {
        id: endChoice
        objectName: "endTypeDropdown"
        x: 12
        y: root.endLineY + (root.endLineHeight - height) / 2
        width: root.choiceWidth
        label: "End"
        items: root.endTypeOptions
        value: root.endType
        valueText: root.endTypeText
        onEdited: value => root.editor.setEndType(root.index, value)
    }
    // Only the fields of the row's end are made: a list makes rows far more often than a row changes how it
    // ends.
    Loader {
        id: endFields
        x: root.valueX
        y: root.endLineY + (root.endLineHeight - height) / 2
        width: root.valueWidth
        sourceComponent: root.endType === IntervalEditorModel.Time ? durationFields : endValueField
    }
    Component {
        id: durationFields
        IntervalDurationPicker {
            objectName: "durationPicker"
            minutes: root.minutes
            seconds: root.seconds
            onMinutesTyped: text => root.editor.setMinutesText(root.index, text)
            secondsTyped: text => root.editor.setSecondsText(root.index, text)
        }
    }
    Component {
        id: endValueField
        IntervalNumberField {
            objectName: "endValueField"
            valueText: root.endValueText
            unit: root.endUnit
            onTyped: text => root.editor.setEndValueText(root.index, text)
        }
    }

    Text {
        id: targetCaption
        x: 12
        y: root.targetCaptionY
        text: "TARGET"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Theme.mutedText
    }
    // Made only for a target the machine cannot hold, which few rows have.
    Loader {
        id: warning
        x: targetCaption.x + targetCaption.width + Theme.spacing.xs
        y: root.targetCaptionY
        active: root.capabilityWarning
        sourceComponent: Row {
            spacing: Theme.spacing.xs
            MaterialIcon {
                name: "warning"
                size: 14
                color: Theme.error
            }
            Text {
                objectName: "capabilityWarning"
                text: "device won't hold this"
                font: Theme.labelSmall.font
                color: Theme.error
            }
        }
    }
    IntervalChoiceField {
        id: targetChoice
        objectName: "targetTypeDropdown"
        x: 12
        y: root.targetLineY + (root.targetLineHeight - height) / 2
        width: root.choiceWidth
        label: "Target"
        items: root.targetTypeOptions
        value: root.targetType
        valueText: root.targetTypeText
        onEdited: value => root.editor.setTargetType(root.index, value)
    }
    IntervalNumberField {
        id: targetField
        objectName: "targetValueField"
        visible: root.targetType !== IntervalEditorModel.NoTarget
        x: root.valueX
        y: root.targetLineY + (root.targetLineHeight - height) / 2
        width: root.valueWidth
        valueText: root.targetValueText
        unit: root.targetUnit
        decimal: root.targetDecimal
        onTyped: text => root.editor.setTargetValueText(root.index, text)
    }
}
