import QtQuick
import QtQuick.Layouts
import Movara.Shared

// "Available Program Updates": the evolutions of a program the user may apply now, each with why, what it
// adds and removes, and its two buttons. Nothing at all while there is none, so hosts place it everywhere.
Item {
    id: root
    required property FulfilledExerciseEvolutionsListNewModel model
    property real leftSpacing: 0
    property real topSpacing: 0
    property real rightSpacing: 0
    property real bottomSpacing: 0

    objectName: "fulfilledExerciseEvolutionsList"
    visible: !root.model.isEmpty
    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : card.implicitHeight + root.topSpacing + root.bottomSpacing

    MyCard {
        id: card
        x: root.leftSpacing
        y: root.topSpacing
        width: root.width - root.leftSpacing - root.rightSpacing
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing.l
        visible: !root.model.isEmpty

        Column {
            id: cardColumn
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: card.width - 2 * Theme.spacing.l
            spacing: Theme.spacing.m
            Text {
                objectName: "availableProgramUpdates"
                width: cardColumn.width
                text: root.model.title
                font: Theme.titleMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.model.evolutions
                delegate: FulfilledEvolutionCard {
                    required property var modelData
                    width: cardColumn.width
                    look: modelData
                    showDetailsLabel: root.model.showDetailsLabel
                    progressLabel: root.model.progressLabel
                    onShowDetails: root.model.showDetails(modelData.evolutionId)
                    onProgress: root.model.progress(modelData.evolutionId)
                }
            }
        }
    }
}
