import QtQuick
import Movara.Shared
import Movara.ContentCards

// The journey cards over made-up journeys and a made-up program, for looking at them in a window: two goal
// journey previews, the "Exercise Progress" page of four journeys, and two evolution category cards.
Rectangle {
    id: root
    color: Theme.background00
    width: 1280
    height: 800

    function step(id, name, current, minReps, sets, type) {
        var item = { id: id, name: name, current: current }
        if (minReps !== undefined)
            item.minReps = minReps
        if (sets !== undefined)
            item.numberOfConsecutiveSetsForProgress = sets
        if (type !== undefined)
            item.type = type
        return item
    }

    function journey(id, name, isGoal, steps) {
        var exercises = {}
        var current = []
        for (var i = 0; i < steps.length; ++i) {
            exercises[steps[i].id] = steps[i]
            current.push(steps[i].id)
        }
        var j = { id: id, isGoal: isGoal, exercises: exercises, currentExerciseIds: current }
        if (name.length > 0)
            j.name = name
        return j
    }

    readonly property var handstand: root.journey("handstand", "Handstand", true, [
        root.step("wall", "Chest-to-Wall Handstand", 0.456, 8, 3),
        root.step("tuck", "Tuck Planche Lean With a Long Name That Needs Shrinking", 1.0, 10),
        root.step("alt", "Pike or Elevated Pike Push-up", 0.999, 8, 1, "ALTERNATIVES_EXERCISE")])
    readonly property var pullUp: root.journey("pull-up-journey", "", false, [root.step("neg", "Negative Pull-up", 1.4)])
    readonly property var journeys: [
        root.journey("A", "Front Lever (goal)", true, [root.step("a1", "Tuck Front Lever", 0.3, 5, 3)]),
        root.journey("B", "Dips", false, [root.step("b1", "Bar Dips", 0.8, 12)]),
        root.journey("C", "Muscle-up (goal)", true, [root.step("c1", "Banded Muscle-up", 0.1, 3, 2)]),
        root.journey("D", "Squat", false, [root.step("d1", "Pistol Squat", 0.05)])]

    readonly property var program: ContentLinks.scheduleFromJson({
        id: "s1", title: "Skills Program", isStarted: true, currentPhaseIndex: 0,
        phases: [{ id: "ph1", title: "Base" }],
        currentExercises: {
            e1: { id: "e1", name: "Front Lever", mainAbility: "frontLever", presetId: "e1",
                  selectedProgressionId: "fl2",
                  progressions: [{ id: "fl1", name: "Tuck Front Lever" }, { id: "fl2", name: "Advanced Tuck Front Lever" },
                                 { id: "fl3", name: "One Leg Front Lever" }, { id: "fl4", name: "Full Front Lever" }] },
            e2: { id: "e2", name: "Back Lever", mainAbility: "backLever", presetId: "e2",
                  progressions: [{ id: "bl1", name: "Tuck Back Lever" }, { id: "bl2", name: "Straddle Back Lever" }] },
            e3: { id: "e3", name: "Dragon Flag", mainAbility: "frontLever", presetId: "e3", phaseIds: ["ph2"] }
        },
        exerciseEvolutionProgresses: {
            e1: { id: "e1", progressPercentage: 0.2, progressionStatuses: { fl2: { progressPercentage: 0.5 } } },
            e2: { id: "e2", progressPercentage: 0.3,
                  progressionStatuses: { bl1: { progressPercentage: 0.2 }, bl2: { progressPercentage: 0.6 } } }
        } })

    readonly property bool wide: root.width >= 1000
    readonly property real columnWidth: root.wide ? (root.width - 48) / 2 : root.width - 32

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        Flow {
            id: content
            x: 16
            y: 16
            width: root.width - 32
            spacing: 16

            Column {
                width: root.columnWidth
                spacing: 16
                GoalJourneyPreview { objectName: "galleryHandstand"; width: parent.width; journey: root.handstand }
                GoalJourneyPreview { width: parent.width; journey: root.pullUp }
                EvolutionCategoryJourneyPreviewListComponent {
                    objectName: "galleryLevers"
                    width: parent.width
                    schedule: root.program
                    category: ({ name: "Levers", abilities: ["frontLever", "backLever"] })
                }
                EvolutionCategoryJourneyPreviewListComponent {
                    width: parent.width
                    schedule: root.program
                    category: ({ name: "Handstand", abilities: ["handstand"] })
                }
            }
            GoalJourneyProgressesPreviewListPage {
                objectName: "galleryProgressPage"
                width: root.columnWidth
                height: 640
                journeys: root.journeys
            }
        }
    }
}
