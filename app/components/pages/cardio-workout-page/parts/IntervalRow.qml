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

    implicitHeight: body.implicitHeight + 24
    radius: root.raised ? 8 : 10
    // Opaque while lifted, so the rows it passes over do not show through.
    color: root.raised ? Qt.tint(Theme.background00, Qt.alpha(Theme.primaryAccent, 0.12))
                       : Qt.alpha(Theme.primaryAccent, 0.06)
    border.width: root.raised ? 2 : 0
    border.color: Theme.primaryAccent

    // Plain positioners: a row's layouts would each be arranged again on every change of its texts.
    Column {
        id: body
        // The choice and its value share a line, four parts to five.
        readonly property real choiceWidth: (body.width - 12) * 4 / 9
        readonly property real valueWidth: body.width - 12 - body.choiceWidth
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Item {
            width: body.width
            height: removeButton.implicitHeight
            MaterialIcon {
                id: handle
                objectName: "dragHandle"
                anchors.verticalCenter: parent.verticalCenter
                name: "drag_indicator"
                color: Theme.mutedText
                MouseArea {
                    id: handleArea
                    property real pressedAt: 0
                    anchors.fill: parent
                    anchors.margins: -8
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
                anchors { left: handle.right; leftMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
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
                anchors { right: removeButton.left; rightMargin: Theme.spacing.s }
                iconName: "content_copy"
                toolTip: Texts.app.cardioWorkout.duplicate
                onClicked: root.editor.duplicateInterval(root.index)
            }
            IntervalRowButton {
                id: removeButton
                objectName: "removeInterval"
                anchors.right: parent.right
                iconName: "delete"
                iconColor: Theme.error
                toolTip: Texts.app.cardioWorkout.delete_
                onClicked: root.editor.removeInterval(root.index)
            }
        }

        Text {
            text: "ENDS AFTER"
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
            color: Theme.mutedText
        }
        Row {
            spacing: 12
            IntervalChoiceField {
                objectName: "endTypeDropdown"
                anchors.verticalCenter: parent.verticalCenter
                width: body.choiceWidth
                label: "End"
                items: root.endTypeOptions
                value: root.endType
                valueText: root.endTypeText
                onEdited: value => root.editor.setEndType(root.index, value)
            }
            // Only the fields of the row's end are made: a list makes rows far more often than a row
            // changes how it ends.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                width: body.valueWidth
                sourceComponent: root.endType === IntervalEditorModel.Time ? durationFields : endValueField
            }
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

        Row {
            spacing: Theme.spacing.xs
            Text {
                text: "TARGET"
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Theme.mutedText
            }
            MaterialIcon {
                visible: root.capabilityWarning
                name: "warning"
                size: 14
                color: Theme.error
            }
            Text {
                objectName: "capabilityWarning"
                visible: root.capabilityWarning
                text: "device won't hold this"
                font: Theme.labelSmall.font
                color: Theme.error
            }
        }
        Row {
            spacing: 12
            IntervalChoiceField {
                objectName: "targetTypeDropdown"
                anchors.verticalCenter: parent.verticalCenter
                width: body.choiceWidth
                label: "Target"
                items: root.targetTypeOptions
                value: root.targetType
                valueText: root.targetTypeText
                onEdited: value => root.editor.setTargetType(root.index, value)
            }
            IntervalNumberField {
                objectName: "targetValueField"
                visible: root.targetType !== IntervalEditorModel.NoTarget
                anchors.verticalCenter: parent.verticalCenter
                width: body.valueWidth
                valueText: root.targetValueText
                unit: root.targetUnit
                decimal: root.targetDecimal
                onTyped: text => root.editor.setTargetValueText(root.index, text)
            }
        }
    }
}
