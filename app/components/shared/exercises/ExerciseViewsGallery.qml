import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A debug page of one fixture routine exercise with its progressions, evolution previews and common
// mistakes, of a coach's workout actions and of a routine's drag-and-drop exercise list, for looking at
// those views in either brightness.
Rectangle {
    id: root
    color: Theme.background00

    ExerciseViewsGalleryState { id: fixture }
    ExerciseEvolutionsViewModel {
        id: evolutions
        exercise: fixture.exercise
        pageState: fixture.pageState
    }

    Flickable {
        anchors.fill: parent
        contentHeight: columns.height + 32
        Row {
            id: columns
            x: 16
            y: 16
            spacing: 24
            Column {
                width: (root.width - 56) / 2
                spacing: 16
                ProgressionSelection {
                    width: parent.width
                    exercise: fixture.exercise
                    selectedProgressionId: "p2"
                }
                WorkoutActionsGrid {
                    width: parent.width
                    options: ["from_library", "empty", "transcribe"]
                    uid: "client"
                }
                NestedReorderableExerciseList {
                    objectName: "galleryExerciseList"
                    width: parent.width
                    model: fixture.exerciseList
                }
            }
            Column {
                width: (root.width - 56) / 2
                spacing: 16
                UpcomingExerciseEvolution { width: parent.width; model: evolutions }
                UpcomingExerciseEvolutionNew { width: parent.width; model: evolutions }
                ReverseEvolution { model: evolutions }
                CommonMistakesList {
                    id: mistakes
                    width: parent.width
                    showBorder: true
                    mistakes: [
                        { id: "m1", title: "Half reps", description: "The chin stays below the bar.",
                          solution: "Pull until the chin clears the bar, then lower all the way.",
                          audio: "https://cdn.example/half-reps.mp3" },
                        { id: "m2", title: "Kipping", description: "The legs swing to gain momentum.",
                          solution: "Squeeze the glutes and keep the legs still." },
                        { id: "m3" }
                    ]
                    Component.onCompleted: mistakes.accordion.toggle(0)
                }
            }
        }
    }
}
