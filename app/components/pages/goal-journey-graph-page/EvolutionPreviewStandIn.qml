import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.GoalJourneyGraphPage

// Stands where the evolution preview page will stand: names it, lists the evolution's changes and runs its
// execute action.
GraphPageFrame {
    id: root
    required property EvolutionPreviewStandInViewModel model

    objectName: "evolutionPreviewStandIn"
    title: root.model.pageName
    onBack: root.model.back()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        spacing: Theme.spacing.m
        Text {
            objectName: "previewSummary"
            width: parent.width
            text: root.model.summary
            font: Theme.bodyMedium.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "executeEvolution"
            visible: root.model.canExecute
            enabled: !root.model.busy
            text: root.model.actionText
            onClicked: root.model.execute()
        }
    }
}
