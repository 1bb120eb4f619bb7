import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage

TestCase {
    id: testCase
    name: "ProgramAdjustments"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    Component { id: pageComponent; QuestionnaireUpdatePageNew {} }
    Component { id: previewComponent; ProgramAdjustmentsPreview {} }
    Component { id: missedComponent; MissedWorkoutBehaviorPage {} }
    Component { id: philosophyComponent; TrainingPhilosophyPage {} }

    function openPage(preview) {
        var page = createTemporaryObject(pageComponent, testCase, { model: preview.page, width: 1000, height: 900 })
        verify(page)
        waitForRendering(page)
        return page
    }
    function tile(page, key) { return findChild(page, "tile_" + key) }
    function summaryOf(page, key) { return findChild(tile(page, key), "tileSummary").text }

    function test_theTilesShowTheAnswersAndApplyWarnsWithoutATrainingDay() {
        var preview = previewComponent.createObject(testCase)
        var page = openPage(preview)
        verify(tile(page, "handstandSchedule") !== null, "the hspu skill calls for the handstand schedule")
        verify(tile(page, "muscleGroup") !== null)
        compare(summaryOf(page, "injuries"), "Wrist, Lower Back")
        compare(summaryOf(page, "trainingPhilosophy"), "Only basic exercises (fundamentals): Strict basics")
        compare(summaryOf(page, "missedWorkoutBehavior"), "Rescheduling only to selected weekdays")
        verify(tile(page, "warmupSettings") !== null, "an empty list of warm-ups still has its tile")
        compare(findChild(page, "advancedFooter").text, "Open advanced configurations")

        var warning = findChild(page, "workoutDaysWarning")
        verify(!warning.visible)
        findChild(page, "adjustProgramButton").clicked()
        tryCompare(warning, "visible", true)
        compare(preview.calls.indexOf("save"), -1)

        findChild(page, "advancedConfigCard").tapped()
        tryVerify(function() { return preview.calls.indexOf("advanced") >= 0 })
    }

    function test_aTilesPageOpensOnThePageAndLeavingAsksAboutItsChange() {
        var preview = previewComponent.createObject(testCase)
        var page = openPage(preview)
        var stack = findChild(page, "adjustmentsStack")
        tile(page, "trainingPhilosophy").clicked()
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        var philosophy = findChild(stack.currentItem, "trainingPhilosophyPage")
        verify(philosophy !== null, "the page itself, not a placeholder")
        mouseClick(findChild(philosophy, "basics_expanded"))
        mouseClick(findChild(stack.currentItem, "appBarBack"))
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        tryCompare(findChild(tile(page, "trainingPhilosophy"), "tileSummary"), "text",
                   "Only basic exercises (fundamentals): Expanded basics")

        tile(page, "equipment").clicked()
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        tryVerify(function() { return findChild(stack.currentItem, "programEquipmentSelectionPage") !== null },
                  3000, "the equipment question itself, not a placeholder")
        mouseClick(findChild(stack.currentItem, "appBarBack"))
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)

        preview.unsavedAnswer = "discard"
        mouseClick(findChild(stack.currentItem, "appBarBack"))
        tryVerify(function() { return preview.calls.indexOf("close") >= 0 }, 2000, String(preview.calls))
        verify(preview.calls.indexOf("askUnsaved") >= 0)
    }

    function test_thePhaseAndWarmupTilesOpenTheirPages() {
        var preview = previewComponent.createObject(testCase)
        var page = openPage(preview)
        var stack = findChild(page, "adjustmentsStack")
        for (var row of [["phaseSelection", "phaseSelectionPage"], ["warmupSettings", "warmupConfigListPage"]]) {
            tile(page, row[0]).clicked()
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            tryVerify(function() { return findChild(stack.currentItem, row[1]) !== null }, 3000, row[0] + " opens its page, not a placeholder")
                mouseClick(findChild(stack.currentItem, "appBarBack"))
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
        }
    }

    function test_theInjuriesTileOpensTheInjuryPageAndItsTicksReachTheSummary() {
        var preview = previewComponent.createObject(testCase)
        var page = openPage(preview)
        var stack = findChild(page, "adjustmentsStack")
        tile(page, "injuries").clicked()
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        var injuries = null
        tryVerify(function() { injuries = findChild(stack.currentItem, "injuryLocationSelectionPage"); return injuries !== null },
                  3000, "the injury page itself, not a placeholder")
        verify(!findChild(injuries, "continueButton").visible, "no continue inside the adjustments")
        verify(findChild(injuries, "itemOption8").chosen, "the stored wrist")
        mouseClick(findChild(injuries, "itemOption0"))
        mouseClick(findChild(stack.currentItem, "appBarBack"))
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        tryCompare(findChild(tile(page, "injuries"), "tileSummary"), "text", "Wrist, Lower Back, Overhead Pushing")
    }

    function test_theSmallPagesOfferTheirChoices() {
        var preview = previewComponent.createObject(testCase)
        var missed = createTemporaryObject(missedComponent, testCase, { model: preview.missedWorkoutPage, width: 800, height: 600 })
        waitForRendering(missed)
        verify(findChild(missed, "behavior_2") === null, "no weekdays: no weekday choice")
        mouseClick(findChild(missed, "behavior_1"))
        tryVerify(function() { return preview.calls.indexOf("behavior 1") >= 0 })

        var philosophy = createTemporaryObject(philosophyComponent, testCase, { model: preview.philosophyPage, width: 800, height: 600 })
        waitForRendering(philosophy)
        var supersets = findChild(philosophy, "supersetsSwitch")
        verify(!supersets.checked, "a stored text \"true\" is off")
        mouseClick(supersets)
        tryCompare(supersets, "checked", true)
        verify(preview.philosophyPage.supersetsWithReducedRest)
    }
}
