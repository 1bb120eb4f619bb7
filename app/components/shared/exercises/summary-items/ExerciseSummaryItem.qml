import QtQuick
import Movara.Shared

// One exercise of a performed workout in the view of its exact kind; a kind without a summary says so
// instead of failing.
Item {
    id: root
    property var exercise
    property ExerciseSummaryActions actions: null
    property ExerciseViewActions viewActions: null
    property real bottomGap: 0

    readonly property string kind: ExerciseSummaries.kind(root.exercise)

    implicitWidth: 320
    implicitHeight: (view.item ? view.item.height : 0) + root.bottomGap

    Loader {
        id: view
        width: root.width
        sourceComponent: root.kind === "base" ? baseView
                       : root.kind === "warmupSuperset" ? warmupView
                       : root.kind === "superset" ? supersetView
                       : root.kind === "alternatives" ? alternativeView : notImplementedView
    }

    Component {
        id: baseView
        BaseExerciseSummary {
            exercise: root.exercise
            summaryActions: root.actions
            viewActions: root.viewActions
        }
    }
    Component {
        id: warmupView
        // A warm-up has nothing logged to expand.
        ExerciseCard {
            objectName: "warmupCard"
            exercise: root.exercise
            viewActions: root.viewActions
        }
    }
    Component {
        id: supersetView
        SupersetExerciseSummary {
            exercise: root.exercise
            actions: root.actions
            viewActions: root.viewActions
        }
    }
    Component {
        id: alternativeView
        // By address: an item holding its own type directly would be a cycle.
        Loader {
            Component.onCompleted: setSource(Qt.resolvedUrl("ExerciseSummaryItem.qml"), {
                exercise: ExerciseSummaries.alternative(root.exercise),
                actions: root.actions,
                viewActions: root.viewActions
            })
        }
    }
    Component {
        id: notImplementedView
        Text {
            objectName: "notImplemented"
            text: ExerciseSummaries.notImplementedText(root.exercise)
            font: Theme.bodyMedium.font
            color: Theme.text
        }
    }
}
