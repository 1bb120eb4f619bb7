import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The progressions of one exercise to pick from: how to choose, then one row per progression with the one
// chosen so far highlighted. Every tap is reported through `progressionSelected`; the page decides.
Column {
    id: root
    required property var exercise
    property string selectedProgressionId: ""
    property ExerciseViewActions actions: null

    signal progressionSelected(string progressionId)

    readonly property ProgressionSelectionViewModel model: ProgressionSelectionViewModel {
        exercise: root.exercise
        selectedProgressionId: root.selectedProgressionId
        actions: root.actions
        onProgressionSelected: (progressionId) => root.progressionSelected(progressionId)
    }

    visible: root.model.look.visible
    spacing: 0

    Column {
        width: parent.width
        leftPadding: Theme.spacing.m
        rightPadding: Theme.spacing.m
        topPadding: Theme.spacing.s
        bottomPadding: Theme.spacing.s
        spacing: 4

        Text {
            objectName: "progressionSelectionTitle"
            width: parent.width - parent.leftPadding - parent.rightPadding
            text: root.model.look.title
            font: Theme.titleMedium.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
        HelpItem {
            id: header
            objectName: "progressionSelectionHeader"
            width: Math.min(implicitWidth, parent.width - parent.leftPadding - parent.rightPadding)
            visible: root.model.look.headerText !== ""
            // The tap opens the prescription explanation, not the help item's own dialog.
            disabled: true
            Text {
                objectName: "progressionSelectionHeaderText"
                text: root.model.look.headerText
                font: Theme.bodyMedium.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
                TapHandler { onTapped: root.model.openPrescriptionExplanation() }
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.foreground }

    Repeater {
        objectName: "progressionRows"
        model: root.model.look.items
        delegate: ProgressionItemPreview {
            required property var modelData
            width: root.width
            item: modelData
            onTapped: root.model.select(modelData.id)
            onTutorRequested: root.model.openTutor(modelData.id)
        }
    }
}
