import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A debug page of a fixture finished workout's summary, its first exercise expanded, and a row of record
// cards, for looking at them in either brightness.
Rectangle {
    id: root
    color: Theme.background00

    readonly property var workout: ({
        id: "w1", name: "Upper Body", exercises: [
            { type: "BASE_EXERCISE", id: "bench", name: "Bench Press", presetId: "bench", isWeighted: true,
              exerciseNote: "Felt strong, last set slowed down.",
              behavior: { repRange: "6-8", rest: 120 },
              progressions: [{ id: "close", name: "Close-grip Bench Press" }],
              sets: [
                  { id: "s1", reps: 8, weight: 60, weightUnit: "kg" },
                  { id: "s2", reps: 8, weight: 135, weightUnit: "lbs",
                    attachment: { fileType: "video", fileName: "set2.mp4", fileUrl: "https://media.example/set2.mp4?token=x" } },
                  { id: "s3", reps: 6, weight: 62.5, weightUnit: "kg", progressionId: "close" },
                  { id: "s4", weightUnit: "kg" }] },
            { type: "BASE_EXERCISE", id: "row", name: "Band Row", behavior: { repRange: "12", rest: 60 },
              sets: [{ reps: 12, resistanceBand: "heavy" }, { reps: 10, resistanceBand: "light" }] },
            { type: "SUPERSET_EXERCISE", id: "warm", name: "Warm-up", isWarmup: true, currentPlayerIndex: 0, exercises: [
                { type: "BASE_EXERCISE", id: "circles", name: "Arm Circles", exerciseDuration: 30, sets: [] }] },
            { type: "EMOM_TYPE", id: "emom", name: "Burpee", behavior: { repRange: "8", isEmom: true }, sets: [] }] })

    readonly property var records: PrAchievements.fromJson(
        { id: "bench", name: "Bench Press", progressions: [{ id: "close", name: "Close-grip Bench Press" }] },
        { maxWeight: { value: 62.5, metric: "weightKg", achievedAt: 3, workoutId: "w1", reps: 6, weight: 62.5 },
          bestE1RmSet: { value: 77.08, metric: "oneRmKg", achievedAt: 3, workoutId: "w1", reps: 6, weight: 62.5 },
          volumeSession: { value: 1520, metric: "volumeKg", achievedAt: 3, workoutId: "w1" },
          maxProgressionReached: { value: 0, metric: "progressionId", achievedAt: 3, workoutId: "w1",
                                   progressionId: "close" } })

    Flickable {
        anchors.fill: parent
        contentHeight: page.height + 32
        Column {
            id: page
            x: 16
            y: 16
            width: root.width - 32
            spacing: 16

            Row {
                spacing: 12
                Repeater {
                    model: root.records
                    delegate: PrAchievementCard {
                        required property var modelData
                        achievement: modelData
                    }
                }
            }
            WorkoutSummaryList {
                id: list
                width: page.width
                summary: ExerciseSummaries.fromWorkoutJson(root.workout)
            }
        }
    }
    Timer {
        interval: 50
        running: true
        onTriggered: {
            const card = root.findCard(list);
            if (card)
                card.expanded = true;
        }
    }
    function findCard(item) {
        if (item.summaryActions !== undefined && item.expanded !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findCard(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
}
