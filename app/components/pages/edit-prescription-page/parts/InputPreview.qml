import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// What the athlete will be asked for during the workout, as chips.
MyCard {
    id: root
    required property var chips
    required property bool bilateral

    color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)
    radius: Theme.shapes.input
    implicitHeight: content.implicitHeight + 2 * Theme.spacing.s

    Column {
        id: content
        x: Theme.spacing.s
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.s
        spacing: Theme.spacing.xs
        Row {
            spacing: Theme.spacing.xs
            MaterialIcon { name: "info_outline"; size: Theme.sizes.iconSmall; color: Theme.primaryAccent }
            Text { text: Texts.editRoutine.baseExerciseProgramming.prescription.userInputsPreview; color: Theme.text; font: Theme.labelLarge.font }
        }
        Flow {
            objectName: "previewChips"
            width: parent.width
            spacing: Theme.spacing.xs
            Repeater {
                model: root.chips
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "chip_" + index
                    property string label: modelData.label
                    radius: height / 2
                    color: Theme.background05
                    width: chipRow.implicitWidth + 2 * Theme.spacing.s
                    height: chipRow.implicitHeight + Theme.spacing.xs
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: Theme.spacing.xxs
                        MaterialIcon { name: modelData.icon; size: Theme.sizes.iconSmall; color: Theme.text }
                        Text { text: modelData.label; color: Theme.text; font: Theme.labelMedium.font; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
        Text {
            objectName: "bilateralHint"
            visible: root.bilateral
            text: Texts.editRoutine.baseExerciseProgramming.prescription.bilateralHint
            font.italic: true
            font.pixelSize: Theme.bodySmall.font.pixelSize
            color: Theme.textAlpha
        }
    }
}
