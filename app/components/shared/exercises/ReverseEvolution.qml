import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// "Regress to" the exercises an evolution replaced with this one; opens the preview that undoes it.
Button {
    id: root
    required property ExerciseEvolutionsViewModel model

    objectName: "reverseEvolution"
    flat: true
    visible: root.model.reverse.visible
    text: root.model.reverse.button.label
    enabled: root.model.reverse.button.enabled
    onClicked: root.model.regress()
}
