import QtQuick
import Movara.Shared

// A logged exercise as a card that starts collapsed; a tap on its header shows or hides the set rows.
ExerciseCard {
    id: root
    property ExerciseSummaryActions summaryActions: null

    body: Component {
        BaseExerciseSummaryBody {
            exercise: root.exercise
            actions: root.summaryActions
        }
    }
    onTapped: root.expanded = !root.expanded
}
