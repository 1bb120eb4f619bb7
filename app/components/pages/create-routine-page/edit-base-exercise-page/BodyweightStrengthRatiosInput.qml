import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// Per level and gender, the one-repetition maximum as a multiple of body weight.
ColumnLayout {
    id: root
    required property BodyweightStrengthRatiosInputViewModel model
    spacing: Theme.spacing.s

    Text {
        text: Texts.editRoutine.editBaseExercise.strengthRatios.title
        font: Theme.titleSmall.font
        color: Theme.text
    }
    Text {
        Layout.fillWidth: true
        text: Texts.editRoutine.editBaseExercise.strengthRatios.description
        wrapMode: Text.Wrap
        color: Theme.textAlpha
        font: Theme.bodySmall.font
    }
    GridLayout {
        id: table
        Layout.fillWidth: true
        columns: 3
        columnSpacing: Theme.spacing.s
        // Widths in the ratio 2 : 1.5 : 1.5: every cell fills, in proportion to its preferred width.
        readonly property real unit: 40
        Text { Layout.fillWidth: true; Layout.preferredWidth: table.unit * 2; text: Texts.editRoutine.editBaseExercise.strengthRatios.level; color: Theme.text; font: Theme.labelLarge.font }
        Text { Layout.fillWidth: true; Layout.preferredWidth: table.unit * 1.5; horizontalAlignment: Text.AlignHCenter; text: Texts.editRoutine.editBaseExercise.strengthRatios.male; color: Theme.text; font: Theme.labelLarge.font }
        Text { Layout.fillWidth: true; Layout.preferredWidth: table.unit * 1.5; horizontalAlignment: Text.AlignHCenter; text: Texts.editRoutine.editBaseExercise.strengthRatios.female; color: Theme.text; font: Theme.labelLarge.font }
        Repeater {
            model: root.model.rows
            delegate: Text {
                id: levelLabel
                required property var modelData
                required property int index
                Layout.row: levelLabel.index + 1
                Layout.column: 0
                Layout.fillWidth: true; Layout.preferredWidth: table.unit * 2
                text: levelLabel.modelData.label
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
        Repeater {
            model: root.model.rows
            delegate: TextField {
                id: maleField
                required property var modelData
                required property int index
                objectName: "ratio_" + maleField.modelData.maleKey
                Layout.row: maleField.index + 1
                Layout.column: 1
                Layout.fillWidth: true; Layout.preferredWidth: table.unit * 1.5
                placeholderText: "0.0"
                color: Theme.text
                placeholderTextColor: Theme.hintText
                background: Rectangle {
                    color: Theme.background10
                    radius: Theme.shapes.input
                    border.width: Theme.shapes.border
                    border.color: Theme.foreground
                }
                rightPadding: maleSuffix.implicitWidth + Theme.spacing.m
                text: maleField.modelData.maleText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                // Digits and the decimal point only.
                validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                onTextEdited: root.model.edit(maleField.modelData.maleKey, maleField.text)
                Text {
                    id: maleSuffix
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x"
                    color: Theme.textAlpha
                }
            }
        }
        Repeater {
            model: root.model.rows
            delegate: TextField {
                id: femaleField
                required property var modelData
                required property int index
                objectName: "ratio_" + femaleField.modelData.femaleKey
                Layout.row: femaleField.index + 1
                Layout.column: 2
                Layout.fillWidth: true; Layout.preferredWidth: table.unit * 1.5
                placeholderText: "0.0"
                color: Theme.text
                placeholderTextColor: Theme.hintText
                background: Rectangle {
                    color: Theme.background10
                    radius: Theme.shapes.input
                    border.width: Theme.shapes.border
                    border.color: Theme.foreground
                }
                rightPadding: femaleSuffix.implicitWidth + Theme.spacing.m
                text: femaleField.modelData.femaleText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                // Digits and the decimal point only.
                validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                onTextEdited: root.model.edit(femaleField.modelData.femaleKey, femaleField.text)
                Text {
                    id: femaleSuffix
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x"
                    color: Theme.textAlpha
                }
            }
        }
    }
}
