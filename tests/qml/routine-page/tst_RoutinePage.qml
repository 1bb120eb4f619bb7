import QtQuick
import QtTest
import Movara.Shared
import Movara.RoutinePage
import Movara.Testing

TestCase {
    id: testCase
    name: "RoutinePage"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    RoutinePageFixture { id: fixture }

    Component { id: pageComponent; RoutinePage {} }

    readonly property var seeded: ({
        id: "R1", name: "Upper Body Strength", subtitle: "Week 1 · Day 2", creatorUid: "coach",
        description: "Presses and rows.", descriptionMarkdown: "Presses, **rows** and pull-ups with long rests.",
        isOffDay: true, courseType: { name: "Strength" },
        exercises: [
            { type: "BASE_EXERCISE", id: "a", name: "Bench Press", sets: 3 },
            { type: "BASE_EXERCISE", id: "x", name: "Old Row", isReplaced: true },
            { type: "SUPERSET_EXERCISE", id: "s", name: "Pull and Push", exercises: [
                { type: "BASE_EXERCISE", id: "s1", name: "Pull-up" }, { type: "BASE_EXERCISE", id: "s2", name: "Dip" } ] },
            { type: "BASE_EXERCISE", id: "b", name: "Face Pull", isOptional: true },
            { type: "EMOM_TYPE", id: "e", name: "Burpee" } ]
    })

    function openPage(json, options, w, h) {
        var model = fixture.open(json, options || {})
        var page = createTemporaryObject(pageComponent, testCase, { model: model, width: w || 1400, height: h || 900 })
        verify(page)
        return page
    }

    function entries(page) {
        return findChild(page, "exerciseEntries")
    }

    function test_notFoundLeadsToTheRoutineList() {
        var page = openPage({ id: "unused", name: "x" }, { routineId: "gone" })
        tryVerify(function() { return findChild(page, "notFoundView") !== null })
        verify(!findChild(page, "startWorkout"))
        mouseClick(findChild(page, "findOtherWorkouts"))
        tryVerify(function() { return fixture.calls.indexOf("routineList") >= 0 })
    }

    function test_fullPageShowsTheTitleBlockAndList() {
        var page = openPage(seeded)
        tryVerify(function() { return findChild(page, "routineAppBar") !== null })
        compare(findChild(page, "appBarTitle").text, "Upper Body Strength")
        verify(findChild(page, "sideThumbnail").visible)
        // Without a picture of its own the routine shows the lists' placeholder, not an error mark.
        verify(findChild(findChild(page, "sideThumbnail"), "noSourcePlaceholder") !== null)
        verify(findChild(page, "startWorkout").visible)
        // The page offers the routine assistant; whether it shows is the switches' matter.
        verify(findChild(page, "assistantButton").allowed)
        tryCompare(findChild(page, "authorName"), "text", "Coach Kim")
        var list = entries(page)
        compare(list.count, 4)
        verify(!findChild(list.itemAt(0), "optionalDivider").visible)
        verify(findChild(list.itemAt(2), "optionalDivider").visible)
        verify(findChild(list.itemAt(3), "notImplemented"))
    }

    function test_narrowWindowCollapsesTheHeaderWithoutSideColumn() {
        var page = openPage(seeded, {}, 900, 900)
        tryVerify(function() { return findChild(page, "collapsingHeader") !== null })
        verify(!findChild(page, "routineAppBar"))
        verify(!findChild(page, "sideThumbnail").visible)
    }

    function test_compactPreviewHasTheMenuAndNoStart() {
        var page = openPage(seeded, { compact: true, day: "open", programPage: true })
        verify(findChild(page, "compactScroll"))
        verify(!findChild(page, "startWorkout").visible)
        verify(!findChild(page, "assistantButton").allowed)
        verify(findChild(page, "swapButton").visible)
        mouseClick(findChild(page, "scheduleMenuButton"))
        var menu = findChild(page, "scheduleMenu")
        tryCompare(menu, "opened", true)
        var entry = findChild(menu.contentItem, "menu_mark_completed")
        compare(entry.text, "Mark Completed")
        entry.triggered()
        tryCompare(findChild(page, "badgeTitle"), "text", "Workout Skipped")
    }

    function test_tappingOneEntryClosesTheOther() {
        var page = openPage(seeded)
        var list = entries(page)
        var first = list.itemAt(0)
        var second = list.itemAt(2)
        waitForRendering(page)
        mouseClick(findChild(first, "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", 0)
        mouseClick(findChild(second, "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", 2)
        mouseClick(findChild(second, "exerciseCardHeader"), 200, 20)
        tryCompare(page.model.exercises, "openedPosition", -1)
    }

    function test_emptyRoutineSaysSo() {
        var page = openPage({ id: "E", name: "Empty", exercises: [] })
        verify(findChild(page, "noExercises").visible)
        compare(entries(page).count, 0)
    }

    function test_startIsStoppedByADeclinedProgramConfirmation() {
        var page = openPage(seeded, { programPage: true })
        fixture.confirmStart = false
        mouseClick(findChild(page, "startWorkout"))
        tryVerify(function() { return fixture.calls.indexOf("confirm") >= 0 })
        wait(0)
        verify(fixture.calls.indexOf("start R1") < 0)
        fixture.confirmStart = true
        mouseClick(findChild(page, "startWorkout"))
        tryVerify(function() { return fixture.calls.indexOf("start R1") >= 0 })
    }

    function test_dayBadges_data() {
        return [
            { tag: "finished", day: "finished", title: "Workout Finished", date: "05.03.2024 - View Logs", mark: false },
            { tag: "missed", day: "missed", title: "Missed Workout", date: "", mark: true },
        ]
    }
    function test_dayBadges(data) {
        var page = openPage(seeded, { day: data.day })
        var badge = findChild(page, "dayStatusBadge")
        tryCompare(badge, "visible", true)
        compare(findChild(badge, "badgeTitle").text, data.title)
        compare(findChild(badge, "badgeDateLine").visible, data.date.length > 0)
        compare(findChild(badge, "markCompleted").visible, data.mark)
        compare(findChild(badge, "badgeArrow").visible, !data.mark)
        if (!data.mark) {
            mouseClick(badge)
            tryVerify(function() { return fixture.calls.indexOf("log w1") >= 0 })
        }
    }

    function test_generatorRoutineLibraryToggle() {
        var page = openPage({ id: "G", name: "Generated", isStandaloneWorkoutGenerator: true, exercises: [] })
        compare(findChild(page, "libraryText").text, "Workout saved to library")
        mouseClick(findChild(page, "libraryAction"))
        tryCompare(findChild(page, "libraryText"), "text", "Workout not saved in library")
        mouseClick(findChild(page, "libraryAction"))
        tryCompare(findChild(page, "libraryText"), "text", "Workout saved to library")
        verify(fixture.calls.indexOf("delete G") >= 0 && fixture.calls.indexOf("save G") >= 0)
    }

    readonly property var muscled: ({
        id: "R2", name: "Back Day",
        exercises: [
            { type: "BASE_EXERCISE", id: "row", name: "Row", sets: 3, muscleGroups: ["Lat"] },
            { type: "BASE_EXERCISE", id: "pull", name: "Pull-up", sets: 3, secondaryMuscleGroups: ["Lat"],
              primaryStretchedMuscleGroups: ["Chest"] } ]
    })

    function openMuscleMap(page) {
        var strip = findChild(page, "muscleFigure")
        tryVerify(function() { return strip.visible && strip.height > 0 })
        mouseClick(findChild(strip, "anatomyStripTap"))
        var fullscreen = null
        tryVerify(function() { fullscreen = findChild(strip, "fullscreenAnatomyPage"); return fullscreen !== null && fullscreen.opened })
        return fullscreen
    }

    function test_theMuscleStripOpensTheRoutinesMapAndARegionItsSheet() {
        var page = openPage(muscled)
        var fullscreen = openMuscleMap(page)
        compare(findChild(fullscreen.contentItem, "fullscreenTitle").text, "Workout Volume")
        compare(findChild(fullscreen.contentItem, "fullscreenRoutineName").text, "Back Day")
        verify(!findChild(fullscreen.contentItem, "fullscreenFiguresBody").visible)
        var map = null
        tryVerify(function() { map = findChild(fullscreen.contentItem, "routineMuscleMap"); return map !== null })
        var back = findChild(map, "backFigure")
        tryVerify(function() { return back.width > 0 && back.height > 0 })
        compare(findChild(fullscreen.contentItem, "routineMapHint").text, "Select exercises to see more details")

        // Region 10 of the male back is the left "Lat": 3 primary and 3 secondary sets.
        var centre = back.regionTapPoint(10)
        mousePress(back, centre.x, centre.y)
        mouseRelease(back, centre.x, centre.y)
        var sheet = findChild(fullscreen.contentItem, "routineAnatomyView").sheet
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "setsTrained").text, "5 sets trained")
        verify(back.isRegionOutlined(10))
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(sheet.contentItem)
            grabImage(testCase.Window.window.contentItem).save(fixture.screenshotDir + "/routine-muscle-map-sheet.png")
        }

        sheet.close()
        tryCompare(sheet, "opened", false)
        tryVerify(function() { return !back.isRegionOutlined(10) })
        mouseClick(findChild(fullscreen.contentItem, "fullscreenClose"))
        tryCompare(fullscreen, "visible", false)
    }

    function test_screenshots_data() {
        return [ { tag: "900", width: 900 }, { tag: "1400", width: 1400 } ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set")
        var page = openPage(seeded, { day: "finished" }, data.width, 1000)
        testCase.width = data.width
        testCase.height = 1000
        waitForRendering(page)
        var image = grabImage(page)
        image.save(fixture.screenshotDir + "/routine-page-" + data.tag + ".png")
    }
}
