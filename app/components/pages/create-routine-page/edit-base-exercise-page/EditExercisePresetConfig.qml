import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The "Exercise Config" card: the five behaviour flags; the pushing flag only for a non-static exercise.
MyCard {
    id: root
    required property EditExercisePresetConfigViewModel model

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m
    ColumnLayout {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        CollapsibleCardHeader {
            objectName: "configHeader"
            Layout.fillWidth: true
            title: Texts.editRoutine.exerciseConfigTitle
            expanded: root.model.expanded
            onToggled: root.model.toggleExpanded()
        }
        MyCheckboxFormField {
            objectName: "isWeightedInput"
            Layout.fillWidth: true
            visible: root.model.expanded
            label: Texts.editRoutine.editBaseExercise.isWeighted.label
            helpTitle: Texts.editRoutine.editBaseExercise.isWeighted.explanation.title
            helpText: Texts.editRoutine.editBaseExercise.isWeighted.explanation.message
            initialValue: root.model.isWeighted
            onEdited: value => root.model.setIsWeighted(value)
        }
        MyCheckboxFormField {
            objectName: "isBilateralInput"
            Layout.fillWidth: true
            visible: root.model.expanded
            label: Texts.editRoutine.editBaseExercise.isBilateral.label
            helpTitle: Texts.editRoutine.editBaseExercise.isBilateral.explanation.title
            helpText: Texts.editRoutine.editBaseExercise.isBilateral.explanation.message
            initialValue: root.model.isBilateral
            onEdited: value => root.model.setIsBilateral(value)
        }
        MyCheckboxFormField {
            objectName: "isStaticInput"
            Layout.fillWidth: true
            visible: root.model.expanded
            label: Texts.editRoutine.editBaseExercise.isStatic.label
            helpTitle: Texts.editRoutine.editBaseExercise.isStatic.explanation.title
            helpText: Texts.editRoutine.editBaseExercise.isStatic.explanation.message
            initialValue: root.model.isStatic
            onEdited: value => root.model.setIsStatic(value)
        }
        MyCheckboxFormField {
            objectName: "isResistanceBandInput"
            Layout.fillWidth: true
            visible: root.model.expanded
            label: Texts.editRoutine.editBaseExercise.performedWithResistanceBand
            helpTitle: Texts.editRoutine.presetConfig.resistanceBandHelpTitle
            helpText: Texts.editRoutine.presetConfig.resistanceBandHelpText
            initialValue: root.model.enableBandAssisted
            onEdited: value => root.model.setEnableBandAssisted(value)
        }
        MyCheckboxFormField {
            objectName: "isPushingInput"
            Layout.fillWidth: true
            visible: root.model.expanded && root.model.showPushing
            label: Texts.editRoutine.editBaseExercise.isPushing.label
            helpTitle: Texts.editRoutine.editBaseExercise.isPushing.explanation.title
            helpText: Texts.editRoutine.editBaseExercise.isPushing.explanation.message
            initialValue: root.model.isPushing
            onEdited: value => root.model.setIsPushing(value)
        }
    }
}
