import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The card of an exercise that is not part of the workout yet: the condition to train it and one include
// button per unlocking evolution.
MyCard {
    id: root
    required property ExerciseEvolutionsViewModel model

    objectName: "unlockExerciseEvolution"
    visible: root.model.unlock.visible
    color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.6)
    margin: Theme.spacing.m

    Column {
        width: root.width - 2 * root.margin
        spacing: Theme.spacing.s
        Text {
            width: parent.width
            text: Texts.routine.exerciseNotIncluded
            font.pixelSize: 14
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "unlockRecommendation"
            width: parent.width
            text: root.model.unlock.recommendation
            font.pixelSize: 14
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: Texts.routine.youWillBeAskedIfYouWantToIncludeTheExercise
            font.pixelSize: 14
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.model.unlock.buttons
            delegate: KitFilledButton {
                required property var modelData
                required property int index
                objectName: "unlockInclude_" + index
                text: modelData.label
                enabled: modelData.enabled
                onClicked: root.model.openEvolutionPreview(modelData.evolutionIndex)
            }
        }
    }
}
