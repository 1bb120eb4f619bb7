import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.AnatomySelectionPage
import Movara.EditBaseExercise

// The muscle groups of the exercise on the close-up figures, and "Edit" for the selection sheet.
ColumnLayout {
    id: root
    required property ExercisePresetMuscleGroupSelectorViewModel model
    spacing: Theme.spacing.s

    RowLayout {
        Layout.fillWidth: true
        HelpItem {
            Layout.fillWidth: true
            helpTitle: Texts.editRoutine.editBaseExercise.muscleGroupsSelection.explanation.title
            helpText: Texts.editRoutine.editBaseExercise.muscleGroupsSelection.explanation.message
            Text {
                text: Texts.editRoutine.editBaseExercise.muscleGroupsSelection.title
                font: Theme.titleSmall.font
                color: Theme.text
            }
        }
        KitFilledButton {
            objectName: "editMuscleGroups"
            tonal: true
            iconName: "edit"
            text: Texts.app.general.edit
            onClicked: { root.model.edit(); sheet.open(); }
        }
    }
    AnatomyDetailView {
        objectName: "muscleGroupFigures"
        Layout.fillWidth: true
        wrap: true
        primaryMuscleGroups: root.model.primary
        secondaryMuscleGroups: root.model.secondary
        primaryStretchedMuscleGroups: root.model.primaryStretched
        secondaryStretchedMuscleGroups: root.model.secondaryStretched
    }
    MuscleGroupSelectorSheet {
        id: sheet
        objectName: "muscleGroupSheet"
        selector: root.model.selector
        onClosed: root.model.sheetClosed()
    }
}
