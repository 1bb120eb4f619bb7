import QtQuick
import Movara.Shared

// The opened row's own evolutions, below its card, with their buttons live: the user can look one
// evolution further, and "Show Preview" opens that evolution's page on top of this one.
Column {
    id: root
    required property var rowLook
    required property QtObject pageState

    objectName: "rowEvolutions"
    readonly property real innerWidth: root.width - root.leftPadding - root.rightPadding
    spacing: Theme.spacing.s
    leftPadding: Theme.spacing.m
    rightPadding: Theme.spacing.m
    topPadding: Theme.spacing.s
    bottomPadding: Theme.spacing.s

    ExerciseEvolutionsViewModel {
        id: evolutions
        exercise: root.rowLook.exercise
        isPreview: false
        pageState: root.pageState
    }

    UnlockExerciseEvolution {
        visible: root.rowLook.showsOwnUnlock && evolutions.unlock.visible
        width: root.innerWidth
        model: evolutions
    }
    UpcomingExerciseEvolution {
        visible: evolutions.upcoming.visible
        width: root.innerWidth
        model: evolutions
    }
    UpcomingExerciseEvolutionNew {
        visible: evolutions.upcomingNew.visible
        width: root.innerWidth
        model: evolutions
    }
    ReverseEvolution {
        visible: evolutions.reverse.visible
        width: root.innerWidth
        model: evolutions
    }
}
