import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// A duration in whole seconds, as minutes and seconds (full) or one "m:ss" field (compact), with an
// optional "∞" toggle for unlimited. It is controlled: `value` in, `edited` out.
Column {
    id: root
    required property string label
    // Seconds; undefined for none; -1 (any negative) for unlimited.
    property var value
    property bool allowInfinity: false
    property bool compact: false

    signal edited(var value)

    DurationInput {
        id: input
        value: root.value
        onEdited: value => root.edited(value)
    }

    MyInputLabels {
        visible: !root.compact
        label: root.label
    }

    RowLayout {
        width: root.width
        spacing: 0

        // Full mode: minutes : seconds, or the unlimited notice.
        RowLayout {
            visible: !root.compact
            Layout.fillWidth: true
            spacing: Theme.spacing.xs

            UnlimitedBox {
                objectName: "unlimitedBox"
                visible: input.unlimited
                Layout.fillWidth: true
                text: Texts.routine.restAsNeeded
                textStyle: Theme.inputText
                cornerRadius: Theme.shapes.input
            }
            DurationPartField {
                objectName: "minutesField"
                visible: !input.unlimited
                Layout.fillWidth: true
                text: input.minutesText
                suffixText: input.minutesSuffix
                hintText: input.fieldHint
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                onTextEdited: input.editMinutes(text)
            }
            Text {
                visible: !input.unlimited
                text: ":"
                font: Theme.inputText.font
                color: Theme.inputText.color
            }
            DurationPartField {
                objectName: "secondsField"
                visible: !input.unlimited
                Layout.fillWidth: true
                text: input.secondsText
                suffixText: input.secondsSuffix
                hintText: input.fieldHint
                validator: MaxValueValidator { maxValue: 59 }
                onTextEdited: input.editSeconds(text)
            }
        }

        // Compact mode: one field, or the unlimited symbol.
        UnlimitedBox {
            objectName: "compactUnlimitedBox"
            visible: root.compact && input.unlimited
            Layout.fillWidth: true
            text: input.unlimitedSymbol
            textStyle: Theme.bodySmall
            cornerRadius: Theme.shapes.compact
            controlHeight: Theme.sizes.compactControl
        }
        TextField {
            id: compactField
            objectName: "compactField"
            visible: root.compact && !input.unlimited
            Layout.fillWidth: true
            text: input.compactText
            placeholderText: input.compactHint
            placeholderTextColor: Theme.hintText
            validator: RegularExpressionValidator { regularExpression: /[0-9:]*/ }
            font: Theme.bodySmall.font
            color: Theme.text
            padding: Theme.spacing.s
            topPadding: 0
            bottomPadding: 0
            implicitHeight: Theme.sizes.compactControl
            topInset: 0
            bottomInset: 0
            verticalAlignment: TextInput.AlignVCenter
            background: InputDecoration {
                focused: compactField.activeFocus
                fillColor: "transparent"
                cornerRadius: Theme.shapes.compact
            }
            onTextEdited: input.editCompact(text)
        }

        ToolButton {
            objectName: "infinityToggle"
            visible: root.allowInfinity
            Layout.leftMargin: root.compact ? 0 : Theme.spacing.xs
            leftPadding: root.compact ? Theme.spacing.xs : Theme.spacing.s
            rightPadding: leftPadding
            checked: input.unlimited
            contentItem: Text {
                text: input.unlimitedSymbol
                font.pixelSize: root.compact ? Theme.sizes.infinityToggleCompact : Theme.sizes.infinityToggle
                color: input.unlimited ? Theme.primaryAccent : Theme.hintText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {}
            onClicked: input.toggleUnlimited()
        }
    }
}
