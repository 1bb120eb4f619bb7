import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The inline exercise selection of a phase's ability: one row per preset of the ability.
MyCard {
    id: root
    objectName: "abilityExerciseSelection"
    required property AbilityExerciseSelectionViewModel model

    color: Theme.foreground
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m

    ColumnLayout {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.xs
        Text {
            text: Texts.program.selectExercisesForMovementPattern
            font: Theme.bodyMedium.font
            color: Theme.bodyMedium.color
        }
        Repeater {
            model: root.model.options
            delegate: ExerciseOptionRow {
                required property int index
                objectName: "option_" + index
                Layout.fillWidth: true
                onClicked: root.model.tap(index)
            }
        }
    }
}
