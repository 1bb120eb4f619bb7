import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

TestCase {
    id: testCase
    name: "SwapExercisePages"
    when: windowShown
    visible: true
    width: 1400
    height: 1000

    RoutinePageFixture { id: fixture }

    Component { id: pageComponent; RoutinePage {} }
    Component { id: hintComponent; SwapRouteHintPage {} }

    readonly property var routine: ({
        id: "R1", name: "Leg Day", creatorUid: "someone-else",
        exercises: [
            { type: "BASE_EXERCISE", id: "b1", name: "Back Squat", mainAbility: "squat" },
            { type: "SUPERSET_EXERCISE", id: "w0", name: "Hip Warm-up", isWarmup: true, exercises: [
                { type: "BASE_EXERCISE", id: "w0a", name: "Hip Circles" } ],
              alternativeExercises: [
                { type: "SUPERSET_EXERCISE", id: "w1", name: "Leg Swings", isWarmup: true, exercises: [
                    { type: "BASE_EXERCISE", id: "w1a", name: "Front Swings" },
                    { type: "BASE_EXERCISE", id: "w1b", name: "Side Swings" } ] } ] } ]
    })

    function openPage() {
        fixture.dialogAnswer = -1
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.open(routine, {}), width: 1400, height: 1000 })
        verify(page)
        waitForRendering(page)
        return page
    }
    function entry(page, index) { return findChild(page, "exerciseEntries").itemAt(index) }
    function openSwapExercise(page) {
        // What the preview's "Replace Exercise" asks of the page.
        page.model.openReplaceExercise(entry(page, 0).exercise)
        var popup = findChild(page, "swapExercisePopup")
        tryCompare(popup, "opened", true)
        return popup
    }

    function standsStill(item) {
        var before = item.mapToItem(null, 0, 0)
        wait(50)
        var after = item.mapToItem(null, 0, 0)
        return before.x === after.x && before.y === after.y
    }

    function test_theReplaceButtonOfTheOpenedPreviewOpensTheSwap() {
        var page = openPage()
        mouseClick(findChild(entry(page, 0), "exerciseCardHeader"), 200, 20)
        var button = null
        tryVerify(function() { button = findChild(entry(page, 0), "replaceExercise"); return button !== null && button.visible })
        // The card's body opens with a height animation and clips to it: until it has opened, the button
        // lies beyond the clip and a click there reaches nothing.
        var body = findChild(entry(page, 0), "exerciseCardBody")
        tryVerify(function() { return body.height > 0 && body.height === findChild(body, "cardBodyLoader").implicitHeight })
        // The page's content above the card may still be settling, and a click where the button was lands
        // on whatever moved there: click once it stands still.
        tryVerify(function() { return standsStill(button) })
        var shown = button.mapToItem(null, 0, 0)
        verify(shown.y >= 0 && shown.y + button.height <= testCase.height, "the button is in the window")
        mouseClick(button)
        var popup = findChild(page, "swapExercisePopup")
        tryCompare(popup, "opened", true)
        verify(page.model.swapExercisePage !== null)
    }

    function test_theBestAlternativesStandAboveTheLibrary() {
        var page = openPage()
        var popup = openSwapExercise(page)
        var header = null
        tryVerify(function() { header = findChild(popup.contentItem, "bestAlternatives"); return header && header.visible })
        compare(findChild(header, "bestAlternativesTitle").text, "Best Alternatives")
        verify(findChild(header, "alternative_0"))
        compare(findChild(header, "unrelatedTitle").text, "Unrelated Exercises")
        tryVerify(function() { return findChild(popup.contentItem, "presetRow_goblet") !== null })
        // Leaving through the bar changes nothing.
        mouseClick(findChild(popup.contentItem, "swapPageBack"))
        tryCompare(popup, "opened", false)
        compare(page.model.swapExercisePage, null)
    }

    function test_aLibraryPickForThisRoutineShowsTheNewExercise() {
        var page = openPage()
        var popup = openSwapExercise(page)
        var row = null
        tryVerify(function() { row = findChild(popup.contentItem, "presetRow_goblet"); return row !== null })
        // "Save for this Routine only", and the note that someone else's routine changes for this session.
        fixture.dialogAnswer = 2
        mouseClick(row)
        tryCompare(popup, "opened", false)
        tryVerify(function() { return ExerciseViews.title(entry(page, 0).exercise).name === "Goblet Squat" }, 3000,
                  "the routine page shows the swapped exercise")
    }

    function test_aWarmupBlockIsSwappedForOneOfItsAlternatives() {
        var page = openPage()
        var swap = findChild(entry(page, 1), "warmupSwap")
        verify(swap && swap.visible)
        mouseClick(swap)
        var popup = findChild(page, "swapSupersetPopup")
        tryCompare(popup, "opened", true)
        var content = popup.contentItem
        compare(findChild(content, "optionsCount").text, "One option available")
        verify(!findChild(content, "replaceInAllCard").visible)
        mouseClick(findChild(findChild(content, "candidate_0"), "selectButton"))
        tryCompare(popup, "opened", false)
        tryVerify(function() { return ExerciseViews.title(entry(page, 1).exercise).name === "Leg Swings" })
    }

    function test_theSupersetSwapOpensRightAfterTheExerciseSwapClosed() {
        var page = openPage()
        var exercisePopup = openSwapExercise(page)
        mouseClick(findChild(exercisePopup.contentItem, "swapPageBack"))
        tryCompare(exercisePopup, "opened", false)
        // What the warm-up swap button asks, while the exercise popup is still in its closing animation:
        // the end of that closing must not take the new page down.
        page.model.openSupersetSwap(entry(page, 1).exercise)
        var superset = findChild(page, "swapSupersetPopup")
        tryCompare(exercisePopup, "visible", false)
        tryCompare(superset, "opened", true)
        wait(100)
        verify(superset.opened, "the superset swap stays open")
        verify(page.model.swapSupersetPage !== null)
        keyClick(Qt.Key_Escape)
        tryCompare(superset, "opened", false)
        tryCompare(page.model, "swapSupersetPage", null)
    }

    function test_aSwapRouteWithoutItsExerciseSaysWhereItStartsAndLeadsOn_data() {
        return [
            { tag: "replace", kind: 0, title: "Replace Exercise", says: "open the exercise and tap \"Replace Exercise\"" },
            { tag: "phases", kind: 1, title: "Swap Exercise", says: "tap \"Replace Exercise\" next to \"From Movement Pattern\"" },
            { tag: "program", kind: 2, title: "Swap Exercise", says: "tap \"Swap Exercise\" next to \"From Movement Pattern\"" }
        ]
    }
    function test_aSwapRouteWithoutItsExerciseSaysWhereItStartsAndLeadsOn(data) {
        var before = fixture.calls.length
        var page = createTemporaryObject(hintComponent, testCase, { model: fixture.openSwapHint(data.kind), width: 560, height: 900 })
        verify(page)
        waitForRendering(page)
        compare(findChild(page, "swapPageTitle").text, data.title)
        var message = findChild(page, "swapRouteHintMessage")
        verify(message.text.indexOf(data.says) >= 0, message.text)
        verify(message.lineCount > 1, "the message wraps in a narrow window")
        mouseClick(findChild(page, "swapRouteHintOpenRoutines"))
        mouseClick(findChild(page, "swapRouteHintBack"))
        mouseClick(findChild(page, "swapPageBack"))
        compare(fixture.calls.slice(before), ["routineList", "close", "close"])
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var page = openPage()
        var popup = openSwapExercise(page)
        tryVerify(function() { return findChild(popup.contentItem, "presetRow_lunge") !== null })
        wait(300)
        var shot = grabImage(popup.contentItem)
        shot.save(fixture.screenshotDir + "/swap-exercise-routine-page.png")
        mouseClick(findChild(popup.contentItem, "swapPageBack"))
        tryCompare(popup, "visible", false)
        mouseClick(findChild(entry(page, 1), "warmupSwap"))
        var superset = findChild(page, "swapSupersetPopup")
        tryCompare(superset, "opened", true)
        mouseClick(findChild(findChild(superset.contentItem, "candidate_0"), "candidateName"))
        wait(300)
        grabImage(superset.contentItem).save(fixture.screenshotDir + "/swap-superset-exercise-page.png")
    }
}
