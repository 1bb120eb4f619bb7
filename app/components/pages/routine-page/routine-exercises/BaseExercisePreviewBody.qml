import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The opened preview of a plain exercise: its media, then (unless it is locked with nothing to unlock it) its
// chips, evolution hints, progressions, set prescription overview, note and the coach's instruction, and
// always the replace and statistics actions.
Column {
    id: root
    required property var exercise
    required property baseExercisePreviewRules rules
    property RoutinePageViewModel pageModel: null
    spacing: Theme.spacing.s
    bottomPadding: Theme.spacing.s

    ExerciseEvolutionsViewModel {
        id: evolutions
        exercise: root.exercise
        isPreview: false
        pageState: root.pageModel ? root.pageModel.pageState : null
    }

    ExerciseVideoItem {
        objectName: "previewMedia"
        width: root.width
        video: root.pageModel ? root.pageModel.previewVideo(root.exercise) : ExerciseViews.video({})
    }

    Column {
        objectName: "previewDetails"
        visible: root.rules.showsDetails
        x: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s

        ExerciseInfoWrap {
            width: parent.width
            exercise: root.exercise
            actions: root.pageModel ? root.pageModel.viewActions : null
        }
        UnlockExerciseEvolution {
            objectName: "unlockEvolution"
            visible: root.rules.showsUnlock && evolutions.unlock.visible
            width: parent.width
            model: evolutions
        }
        ItemDelegate {
            objectName: "progressionRow"
            visible: root.rules.progressionsText.length > 0
            width: parent.width
            height: visible ? implicitHeight : 0
            background: Rectangle { radius: 12; color: Theme.foreground }
            contentItem: Row {
                spacing: Theme.spacing.s
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.rules.progressionsText
                    color: Theme.textAlpha
                    font: Theme.bodySmall.font
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.routine.progressionSelection.viewAndSelectProgression
                    color: Theme.text
                    font: Theme.labelLarge.font
                }
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: Theme.sizes.iconMedium }
            }
            onClicked: if (root.pageModel) root.pageModel.openProgressionSelection(root.exercise)
        }
        Loader {
            id: abilityPreview
            objectName: "abilityPreview"
            readonly property var look: root.pageModel ? root.pageModel.abilityPreview(root.exercise) : undefined
            active: look !== undefined && look.visible
            visible: active
            width: parent.width
            sourceComponent: AbilityOptionPreview {
                availableWidth: abilityPreview.width
                look: root.pageModel.abilityPreview(root.exercise)
                exercise: root.exercise
                pageModel: root.pageModel
            }
        }
        SetPrescriptionOverviewView {
            visible: root.rules.hasOverview
            width: parent.width
            rules: root.rules
        }
        MyCard {
            objectName: "noteCard"
            visible: root.rules.note.length > 0
            width: parent.width
            height: visible ? noteRow.implicitHeight + 2 * Theme.spacing.m : 0
            color: Theme.foreground
            Row {
                id: noteRow
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                spacing: Theme.spacing.s
                MaterialIcon { name: "info_outline"; size: Theme.sizes.iconMedium; color: Theme.textAlpha }
                MyMarkdownText {
                    width: parent.width - Theme.sizes.iconMedium - parent.spacing
                    text: root.rules.note
                }
            }
        }
        CoachInstructionCard {
            visible: root.rules.coachInstruction.length > 0
            width: parent.width
            instruction: root.rules.coachInstruction
        }
        UpcomingExerciseEvolution {
            objectName: "upcomingEvolution"
            visible: root.rules.showsUpcomingEvolution && evolutions.upcoming.visible
            width: parent.width
            model: evolutions
        }
        UpcomingExerciseEvolutionNew {
            visible: root.rules.showsUpcomingEvolutionNew && evolutions.upcomingNew.visible
            width: parent.width
            model: evolutions
        }
        ReverseEvolution {
            visible: root.rules.showsReverseEvolution && evolutions.reverse.visible
            width: parent.width
            model: evolutions
        }
    }

    Rectangle { x: Theme.spacing.m; width: root.width - 2 * Theme.spacing.m; height: 1; color: Theme.background10 }
    Item {
        objectName: "previewBottomActions"
        x: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        height: statistics.implicitHeight
        Button {
            objectName: "replaceExercise"
            visible: root.rules.showsReplace
            flat: true
            icon.source: ""
            contentItem: Row {
                spacing: Theme.spacing.xs
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "swap_horiz"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.routine.replaceExercise; color: Theme.primaryAccent }
            }
            onClicked: if (root.pageModel) root.pageModel.openReplaceExercise(root.exercise)
        }
        Button {
            id: statistics
            objectName: "exerciseStatistics"
            anchors.right: parent.right
            flat: true
            contentItem: Row {
                spacing: Theme.spacing.xs
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "trending_up"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.workout.belowExerciseOptions.exerciseStatistics; color: Theme.primaryAccent }
            }
            onClicked: if (root.pageModel) root.pageModel.openStatistics(root.exercise)
        }
    }
}
