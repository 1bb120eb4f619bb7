import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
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
    required property string endValueText
    required property string endUnit
    required property string minutes
    required property string seconds
    required property int targetType
    required property var targetTypeOptions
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

    ColumnLayout {
        id: body
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.s
            MaterialIcon {
                objectName: "dragHandle"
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
                implicitWidth: 24
                implicitHeight: 24
                radius: 12
                color: Theme.primaryAccent
                Label {
                    anchors.centerIn: parent
                    text: root.number
                    font.bold: true
                    color: "white"
                }
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "duplicateInterval"
                ToolTip.text: Texts.app.cardioWorkout.duplicate
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: "content_copy"; color: Theme.text }
                onClicked: root.editor.duplicateInterval(root.index)
            }
            ToolButton {
                objectName: "removeInterval"
                ToolTip.text: Texts.app.cardioWorkout.delete_
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: "delete"; color: Theme.error }
                onClicked: root.editor.removeInterval(root.index)
            }
        }

        Label {
            text: "ENDS AFTER"
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
            color: Theme.mutedText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            MyDropdownButtonFormField {
                objectName: "endTypeDropdown"
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                label: "End"
                showLabel: false
                items: root.endTypeOptions
                value: root.endType
                onEdited: value => root.editor.setEndType(root.index, value)
            }
            IntervalDurationPicker {
                objectName: "durationPicker"
                visible: root.endType === IntervalEditorModel.Time
                Layout.fillWidth: true
                Layout.preferredWidth: 5
                minutes: root.minutes
                seconds: root.seconds
                onMinutesTyped: text => root.editor.setMinutesText(root.index, text)
                secondsTyped: text => root.editor.setSecondsText(root.index, text)
            }
            IntervalNumberField {
                objectName: "endValueField"
                visible: root.endType !== IntervalEditorModel.Time
                Layout.fillWidth: true
                Layout.preferredWidth: 5
                valueText: root.endValueText
                unit: root.endUnit
                onTyped: text => root.editor.setEndValueText(root.index, text)
            }
        }

        Row {
            spacing: Theme.spacing.xs
            Label {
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
            Label {
                objectName: "capabilityWarning"
                visible: root.capabilityWarning
                text: "device won't hold this"
                font: Theme.labelSmall.font
                color: Theme.error
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            MyDropdownButtonFormField {
                objectName: "targetTypeDropdown"
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                label: "Target"
                showLabel: false
                items: root.targetTypeOptions
                value: root.targetType
                onEdited: value => root.editor.setTargetType(root.index, value)
            }
            IntervalNumberField {
                objectName: "targetValueField"
                visible: root.targetType !== IntervalEditorModel.NoTarget
                Layout.fillWidth: true
                Layout.preferredWidth: 5
                valueText: root.targetValueText
                unit: root.targetUnit
                decimal: root.targetDecimal
                onTyped: text => root.editor.setTargetValueText(root.index, text)
            }
            Item {
                visible: root.targetType === IntervalEditorModel.NoTarget
                Layout.fillWidth: true
                Layout.preferredWidth: 5
            }
        }
    }
}
