import QtQuick
import Movara.Shared
import Movara.Texts

// The exercise name field; the owner writes each change into its preset and says when it is invalid.
MyTextFormFieldWithLabel {
    id: root
    objectName: "exercisePresetNameInput"
    label: Texts.editRoutine.editBaseExercise.exerciseName.label
    hintText: Texts.editRoutine.editBaseExercise.exerciseName.hint
    maxLines: 1
}
