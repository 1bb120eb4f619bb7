import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

TestCase {
    id: testCase
    name: "RoutineExercisePreviews"
    when: windowShown
    visible: true
    width: 1400
    height: 1400

    DialogStack { id: explanations }
    RoutinePageFixture { id: fixture; stack: explanations }

    Component { id: pageComponent; RoutinePage {} }

    readonly property var routine: ({
        id: "R1", name: "Groups",
        exercises: [
            { type: "SUPERSET_EXERCISE", id: "s", name: "Pull and Push", exercises: [
                { type: "BASE_EXERCISE", id: "s1", name: "Pull-up" }, { type: "BASE_EXERCISE", id: "s2", name: "Dip" },
                { type: "BASE_EXERCISE", id: "s3", name: "Row" } ] },
            { type: "ALTERNATIVES_EXERCISE", id: "g", name: "Squat Choice", selectedExercise: 2,
              exerciseExplanations: ["Easier", "Harder"], exercises: [
                { type: "BASE_EXERCISE", id: "g1", name: "Goblet Squat" }, { type: "BASE_EXERCISE", id: "g2", name: "Front Squat" },
                { type: "BASE_EXERCISE", id: "g3", name: "Back Squat" } ] },
            { type: "BASE_EXERCISE", id: "o", name: "Face Pull", isOptional: true } ]
    })

    function openPage() {
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.open(routine, {}), width: 1400, height: 1400 })
        verify(page)
        waitForRendering(page)
        return page
    }
    function entry(page, index) { return findChild(page, "exerciseEntries").itemAt(index) }
    // The texts an item shows, in its children's order.
    function shownTexts(item) {
        var out = []
        if (item.visible && item.text !== undefined && typeof item.text === "string" && item.text.length > 0)
            out.push(item.text)
        for (var i = 0; i < item.children.length; ++i)
            out = out.concat(shownTexts(item.children[i]))
        return out
    }
    function members(page) {
        var column = findChild(entry(page, 0), "supersetMembers")
        var out = []
        for (var i = 0; i < column.count; ++i)
            out.push(findChild(column.itemAt(i), "supersetMember"))
        return out
    }

    function test_supersetTaps() {
        var page = openPage()
        var list = members(page)
        compare(list.length, 3)
        // Connectors stand between members only.
        verify(!findChild(findChild(entry(page, 0), "supersetMembers").itemAt(0), "supersetConnector").visible)
        verify(findChild(findChild(entry(page, 0), "supersetMembers").itemAt(2), "supersetConnector").visible)

        // A member of the closed superset opens the entry with that member opened.
        mouseClick(findChild(list[1], "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", 0)
        tryCompare(list[1], "isExpanded", true)
        compare(list[0].isExpanded, false)
        // Another member takes its place and the entry stays open.
        mouseClick(findChild(list[2], "exerciseCardHeader"), 200, 20)
        tryCompare(list[2], "isExpanded", true)
        compare(list[1].isExpanded, false)
        compare(page.model.exercises.openedPosition, 0)
        // The opened member closes the whole entry.
        mouseClick(findChild(list[2], "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", -1)
        compare(list[2].isExpanded, false)
    }

    function test_alternativesTaps() {
        var page = openPage()
        var group = entry(page, 1)
        var shown = findChild(group, "alternativesShownMember")
        // The selected third member stands for the closed group.
        compare(findChild(shown, "exercisePreview").look.title.name, "Back Squat")
        mouseClick(findChild(shown, "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", 1)
        var pages = findChild(group, "alternativesPages")
        tryCompare(pages, "currentIndex", 0)
        // No dot is highlighted before the first page change.
        var dot0 = findChild(group, "dot0")
        var dot1 = findChild(group, "dot1")
        compare(Qt.colorEqual(dot0.color, Theme.primaryAccent), false)
        pages.currentIndex = 1
        tryVerify(function() { return Qt.colorEqual(dot1.color, Theme.primaryAccent) })
        // Explanations on the first two pages only.
        compare(findChild(pages.itemAt(0), "alternativeExplanation").text, "Easier")
        compare(findChild(pages.itemAt(2), "alternativeExplanation").visible, false)
        // A plain member reports that it collapses: the group closes.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(findChild(pages.itemAt(1), "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", -1)
    }

    // A saved routine hands the page its exercises anew: the cards of the same exercises stay and show the new
    // data; an exercise in another one's place gets a card of its own.
    function test_aSavedRoutineKeepsTheCardsAndShowsTheNewSets() {
        var plain = { id: "R2", name: "Plain", exercises: [
            { type: "BASE_EXERCISE", id: "a", name: "Squat", sets: 3 },
            { type: "BASE_EXERCISE", id: "b", name: "Press", sets: 3 } ] }
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.open(plain, {}), width: 1400, height: 1400 })
        verify(page)
        waitForRendering(page)
        var first = entry(page, 0)
        var second = entry(page, 1)
        verify(shownTexts(second).indexOf("3 Sets") >= 0)

        plain.exercises[1].sets = 5
        fixture.showExercises(page.model, plain)
        verify(entry(page, 0) === first)
        verify(entry(page, 1) === second)
        tryVerify(function() { return shownTexts(second).indexOf("5 Sets") >= 0 })

        plain.exercises[1] = { type: "BASE_EXERCISE", id: "c", name: "Row", sets: 2 }
        fixture.showExercises(page.model, plain)
        verify(entry(page, 0) === first)
        verify(entry(page, 1) !== second)
        tryVerify(function() { var shown = shownTexts(entry(page, 1)); return shown.indexOf("Row") >= 0 && shown.indexOf("2 Sets") >= 0 })
        verify(shownTexts(first).indexOf("3 Sets") >= 0)
    }

    function test_includeToggleOfAnOptionalExercise() {
        var page = openPage()
        var toggle = findChild(entry(page, 2), "includeToggle")
        verify(toggle)
        compare(toggle.contentItem.name, "add")
        mouseClick(toggle)
        tryVerify(function() { var t = findChild(entry(page, 2), "includeToggle"); return t && t.contentItem.name === "check" })
        // A second press at once would be a double click, which a button does not take as a click.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(findChild(entry(page, 2), "includeToggle"))
        tryVerify(function() { var t = findChild(entry(page, 2), "includeToggle"); return t && t.contentItem.name === "add" })
    }

    function test_overviewOpensWithOneRowPerSet() {
        var page = createTemporaryObject(pageComponent, testCase, { width: 1400, height: 1400, model: fixture.open({
            id: "R3", name: "Overview", exercises: [
                { type: "BASE_EXERCISE", id: "a", name: "Bench Press", sets: 3,
                  behavior: { rest: 120, repRange: "8-10", repRangeMetric: "Reps", setSpecifics: [{}, { rest: 90 }] } } ] }, {}) })
        waitForRendering(page)
        var list = findChild(page, "exerciseEntries")
        page.model.exercises.onSelectExercise(0)
        tryVerify(function() { return findChild(list.itemAt(0), "setPrescriptionOverview") !== null })
        var overview = findChild(list.itemAt(0), "setPrescriptionOverview")
        compare(overview.open, false)
        wait(300)
        mouseClick(findChild(overview, "overviewHeader"))
        tryCompare(overview, "open", true)
        var rows = findChild(overview, "overviewRows")
        compare(rows.count, 3)
        compare(rows.itemAt(1).modelData.cells[rows.itemAt(1).modelData.cells.length - 1], "01:30")
        compare(rows.itemAt(0).modelData.cells[rows.itemAt(0).modelData.cells.length - 1], "02:00")
        // Collapsing the exercise drops the open flag: it opens closed again.
        page.model.exercises.onSelectExercise(0)
        page.model.exercises.onSelectExercise(0)
        tryVerify(function() { var o = findChild(list.itemAt(0), "setPrescriptionOverview"); return o !== null && o !== overview })
        compare(findChild(list.itemAt(0), "setPrescriptionOverview").open, false)
    }

    function test_theGoalChipOfAnOpenedExerciseExplainsItsPrescription() {
        var page = createTemporaryObject(pageComponent, testCase, { width: 1400, height: 1400, model: fixture.open({
            id: "R4", name: "Chips", exercises: [
                { type: "BASE_EXERCISE", id: "a", name: "Bench Press", sets: 3,
                  behavior: { rest: 90, repRange: "8-12", repRangeMetric: "Reps", intensity: "2" } } ] }, {}) })
        waitForRendering(page)
        var list = findChild(page, "exerciseEntries")
        page.model.exercises.onSelectExercise(0)
        tryVerify(function() { var d = findChild(list.itemAt(0), "previewDetails"); return d !== null && d.visible })
        var chip = null
        tryVerify(function() {
            chip = findChild(findChild(list.itemAt(0), "previewDetails"), "chipTapArea")
            return chip !== null && chip.enabled
        })
        // The chip's own tap, as its mouse area gives it: what it reaches is the page's to wire.
        chip.parent.tapped()
        tryCompare(explanations, "count", 1)
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var page = createTemporaryObject(pageComponent, testCase, { width: 1400, height: 1400, model: fixture.open({
            id: "R2", name: "Overview", exercises: [
                { type: "BASE_EXERCISE", id: "a", name: "Bench Press", sets: 3, note: "Keep the **elbows** tucked.",
                  progressions: [{ id: "p1", name: "Incline" }, { id: "p2", name: "Flat" }],
                  behavior: { rest: 120, repRange: "8-10", repRangeMetric: "Reps", setSpecifics: [{}, { rest: 90, intensity: "1" }] } },
                routine.exercises[0] ] }, {}) })
        waitForRendering(page)
        var list = findChild(page, "exerciseEntries")
        page.model.exercises.onSelectExercise(0)
        tryVerify(function() { return findChild(list.itemAt(0), "setPrescriptionOverview") !== null })
        wait(300)
        mouseClick(findChild(list.itemAt(0), "overviewHeader"))
        tryCompare(findChild(list.itemAt(0), "setPrescriptionOverview"), "open", true)
        wait(400)
        grabImage(page).save(fixture.screenshotDir + "/routine-preview-overview.png")
        mouseClick(findChild(findChild(list.itemAt(1), "supersetMembers").itemAt(0), "exerciseCardHeader"), 200, 20)
        wait(400)
        grabImage(page).save(fixture.screenshotDir + "/routine-preview-superset.png")
    }
}
