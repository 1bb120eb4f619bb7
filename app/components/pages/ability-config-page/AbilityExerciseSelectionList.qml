import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The full exercise selection of an ability: its presets, chosen ones first, and the exercise library.
ColumnLayout {
    id: root
    objectName: "abilityExerciseSelectionList"
    required property AbilityExerciseSelectionViewModel model

    spacing: Theme.spacing.xs

    Repeater {
        model: root.model.options
        delegate: ExerciseOptionRow {
            required property int index
            objectName: "listOption_" + index
            Layout.fillWidth: true
            onClicked: root.model.tap(index)
        }
    }
    Button {
        objectName: "selectFromLibrary"
        flat: true
        Material.foreground: Theme.primaryAccent
        visible: root.model.canOpenLibrary
        enabled: !root.model.options.loading
        text: Texts.app.abilityConfig.selectFromExerciseLibrary
        onClicked: root.model.openExerciseLibrary()
    }
}
