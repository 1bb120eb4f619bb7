import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A debug page of exercise cards: a fixture routine's exercises and a fixture workout's logged ones, one
// of each expanded, for looking at the cards in either brightness.
Rectangle {
    id: root
    color: Theme.background00

    readonly property var routine: [
        { type: "BASE_EXERCISE", id: "r1", name: "Ring Dip", sets: 3, note: "Lower slowly", presetId: "dip",
          behavior: { repRange: "8-12", intensity: "2", rest: 90 } },
        { type: "BASE_EXERCISE", id: "r2", name: "Push-up", sets: 4, presetId: "push",
          progressions: [{ id: "p1", name: "Knee Push-up" }], selectedProgressionId: "p1",
          behavior: { repRange: "10-15", intensity: "8", intensityMetric: "RPE", rest: -1 } },
        { type: "REP_CHALLENGE_TYPE", id: "r3", name: "Pull-up", challengeGoal: 50, prerequisiteFulfilled: false,
          behavior: { goal: 50, useRepGoal: true, rest: 120 } },
        { type: "EMOM_TYPE", id: "r4", name: "Burpee", sets: 10, behavior: { repRange: "8", isEmom: true } },
        { type: "SUPERSET_EXERCISE", id: "r5", name: "Warm-up", isWarmup: true, sets: 1, exercises: [
            { type: "BASE_EXERCISE", name: "Arm Circles", exerciseDuration: 30 },
            { type: "BASE_EXERCISE", name: "Leg Swings", exerciseDuration: 30 },
            { type: "BASE_EXERCISE", name: "Cat Cow", exerciseDuration: 45 }] }
    ]
    readonly property var workout: [
        { type: "BASE_EXERCISE", id: "w1", name: "Ring Dip", behavior: { repRange: "8-12", intensity: "2", rest: 90 },
          sets: [{ reps: 10 }, { reps: 9 }, {}] },
        { type: "BASE_EXERCISE", id: "w2", name: "Plank", isStatic: true,
          behavior: { goal: 60, useSecondsGoal: true, rest: 60 }, sets: [{ reps: 60 }, { reps: 60 }] },
        { type: "BASE_EXERCISE", id: "w3", name: "Lunge", behavior: { repRange: "8", rest: 45 },
          sets: [{ isLeft: true, reps: 8 }, { isRight: true, reps: 8 }, { isLeft: true }, { isRight: true }] }
    ]

    DialogStack { id: galleryDialogs }
    ExerciseViewActions { id: galleryActions; stack: galleryDialogs }

    Flickable {
        anchors.fill: parent
        contentHeight: columns.height + 32
        Row {
            id: columns
            x: 16
            y: 16
            spacing: 16
            Repeater {
                model: [{ title: "Routine", items: root.routine, log: false },
                        { title: "Workout", items: root.workout, log: true }]
                delegate: Column {
                    id: column
                    required property var modelData
                    width: (root.width - 48) / 2
                    spacing: 8
                    Text { text: column.modelData.title; font: Theme.titleLarge.font; color: Theme.text }
                    Repeater {
                        model: column.modelData.items
                        delegate: ExerciseCard {
                            id: card
                            required property var modelData
                            required property int index
                            width: column.width
                            exercise: ExerciseViews.fromJson(card.modelData, column.modelData.log)
                            expanded: card.index === 1
                            viewActions: galleryActions
                            body: Text {
                                padding: 12
                                text: "Set rows go here"
                                color: Theme.textAlpha
                            }
                            onTapped: card.expanded = !card.expanded
                        }
                    }
                }
            }
        }
    }

    DialogLayer { anchors.fill: parent; stack: galleryDialogs }
}
