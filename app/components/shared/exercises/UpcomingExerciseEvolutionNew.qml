import QtQuick
import Movara.Shared
import Movara.Texts

// "Upcoming Changes": one sentence per program evolution that concerns the exercise, the exercises it adds,
// and buttons to preview it or to see it in its journey.
Column {
    id: root
    required property ExerciseEvolutionsViewModel model

    objectName: "upcomingExerciseEvolutionNew"
    visible: root.model.upcomingNew.visible
    spacing: 0

    Rectangle { width: parent.width; height: 1; color: Theme.foreground }
    Text {
        topPadding: Theme.spacing.s
        bottomPadding: Theme.spacing.s
        text: Texts.routine.upcomingChanges
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Repeater {
        model: root.model.upcomingNew.blocks
        delegate: Column {
            id: block
            required property var modelData
            width: root.width
            bottomPadding: 12
            spacing: Theme.spacing.s
            Text {
                objectName: "evolutionSentence_" + block.modelData.evolutionIndex
                width: parent.width
                textFormat: Text.StyledText
                text: block.modelData.paragraph
                font: Theme.bodySmall.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing.s
                EvolutionTonalButton {
                    objectName: "viewInJourney_" + block.modelData.evolutionIndex
                    visible: block.modelData.showJourney
                    text: block.modelData.journeyLabel
                    onClicked: root.model.openJourney(block.modelData.evolutionIndex)
                }
                EvolutionTonalButton {
                    objectName: "previewEvolution_" + block.modelData.evolutionIndex
                    text: block.modelData.previewLabel
                    onClicked: root.model.openEvolutionPreviewNew(block.modelData.evolutionIndex)
                }
            }
        }
    }
}
