import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards

// The journey cards: a preview's title, rows and bar texts, the "Exercise Progress" page's order, and an
// evolution category's exercises of the current phase.
TestCase {
    id: testCase
    name: "JourneyCards"
    when: windowShown
    visible: true
    width: 900
    height: 900

    Component { id: previewComponent; GoalJourneyPreview { width: 500 } }
    Component { id: pageComponent; GoalJourneyProgressesPreviewListPage { width: 600; height: 900 } }
    Component { id: categoryComponent; EvolutionCategoryJourneyPreviewListComponent { width: 600 } }

    function journey(id, isGoal, steps) {
        var exercises = {}
        var current = []
        for (var i = 0; i < steps.length; ++i) {
            exercises[steps[i].id] = steps[i]
            current.push(steps[i].id)
        }
        return { id: id, name: id, isGoal: isGoal, exercises: exercises, currentExerciseIds: current }
    }

    function rowsOf(item, repeaterName) {
        const repeater = findChild(item, repeaterName)
        const rows = []
        for (let i = 0; i < repeater.count; ++i)
            rows.push(repeater.itemAt(i))
        return rows
    }

    function test_stepRowsShowTheirProgress() {
        const preview = createTemporaryObject(previewComponent, testCase, { journey: testCase.journey("Handstand", true, [
            { id: "a", name: "Wall Handstand", current: 0.999, minReps: 8, numberOfConsecutiveSetsForProgress: 3 },
            { id: "b", name: "Tuck Planche", current: 1.4 },
            { id: "c", name: "Pike Variants", current: 0.2, minReps: 8, type: "ALTERNATIVES_EXERCISE" }]) })
        compare(findChild(preview, "journeyTitle").text, "Handstand")
        const rows = rowsOf(preview, "journeyRows")
        compare(rows.length, 3)
        compare(findChild(rows[0], "stepPercent").text, "99%")
        compare(findChild(rows[0], "stepRule").text, "3x8")
        verify(!findChild(rows[0], "stepCompleted").visible)
        verify(findChild(rows[1], "stepCompleted").visible)
        verify(!findChild(rows[1], "stepPercent").visible)
        compare(findChild(rows[2], "stepRule").text, "8")
        // A set of alternatives has no exercise page to open.
        verify(findChild(rows[0], "tutorIcon").visible)
        verify(!findChild(rows[2], "tutorIcon").visible)
        verify(!findChild(rows[2], "stepTap").enabled)
    }

    function test_untitledJourneyReadsNameMissing() {
        const preview = createTemporaryObject(previewComponent, testCase, { journey: { exercises: {} } })
        compare(findChild(preview, "journeyTitle").text, "Name missing")
        compare(rowsOf(preview, "journeyRows").length, 0)
    }

    function test_pageListsGoalsFirstLastListedFirst() {
        const step = [{ id: "s", name: "Step", current: 0.5 }]
        const page = createTemporaryObject(pageComponent, testCase, { journeys: [
            testCase.journey("A", true, step), testCase.journey("B", false, step), testCase.journey("E", false, []),
            testCase.journey("C", true, step), testCase.journey("D", false, step)] })
        compare(findChild(page, "exerciseProgressBar").title, "Exercise Progress")
        const list = findChild(page, "journeyList")
        compare(list.count, 4)
        const titles = []
        for (let i = 0; i < list.count; ++i)
            titles.push(list.model[i].id)
        compare(titles, ["C", "A", "B", "D"])
    }

    function test_categoryListsItsExercisesOfTheCurrentPhase() {
        const schedule = ContentLinks.scheduleFromJson({
            // A phase always has its list of days.
            id: "s1", currentPhaseIndex: 0, phases: [{ id: "ph1", schedule: [] }],
            currentExercises: {
                e1: { id: "e1", exerciseStatusId: "st1", name: "Front Lever", mainAbility: "frontLever",
                      selectedProgressionId: "p2",
                      progressions: [{ id: "p1", name: "Tuck" }, { id: "p2", name: "Advanced Tuck" }] },
                e2: { id: "e2", name: "Dragon Flag", mainAbility: "frontLever", phaseIds: ["ph2"] },
                e3: { id: "e3", name: "Handstand", mainAbility: "handstand" }
            },
            // Progress is kept under the exercise's status id.
            exerciseEvolutionProgresses: { st1: { id: "st1", progressionStatuses: { p2: { progressPercentage: 0.456 } } } } })
        verify(schedule.isValid)
        const card = createTemporaryObject(categoryComponent, testCase,
                                           { schedule: schedule, category: { name: "Levers", abilities: ["frontLever"] } })
        compare(findChild(card, "categoryTitle").text, "Levers Journey")
        verify(!findChild(card, "notIncluded").visible)
        const rows = rowsOf(card, "exerciseRows")
        compare(rows.length, 1)
        compare(findChild(rows[0], "exerciseTitle").text, "45% of Advanced Tuck")
        // Nobody signed in: no status arrives, so neither bar nor mastery.
        verify(!findChild(rows[0], "exerciseBar").visible)
        verify(!findChild(rows[0], "masteryLabel").visible)

        card.category = { name: "Rings", abilities: ["rings"] }
        verify(findChild(card, "notIncluded").visible)
        compare(rowsOf(card, "exerciseRows").length, 0)
    }
}
