import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The phase schedule builder: routines and exercises dropped on rest days, a day's routine moved and copied
// with Shift, the bottom bar's offers, and back navigation that always asks.
TestCase {
    id: testCase
    name: "PhaseScheduleBuilderPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    PhaseScheduleBuilderFixture { id: fixture }
    Component { id: pageComponent; PhaseScheduleBuilderPage {} }
    // A library row: it carries what the libraries' rows carry.
    Component {
        id: librarySource
        Rectangle {
            property var dragPayload
            width: 40
            height: 40
            color: "orange"
            Drag.keys: ["movara/list-row"]
            Drag.hotSpot.x: 20
            Drag.hotSpot.y: 20
        }
    }

    function week(routines) {
        const days = routines.slice()
        while (days.length < 7)
            days.push("")
        return days
    }

    function openPage(options, width) {
        const model = fixture.open(options)
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: width ?? testCase.width, height: testCase.height })
        tryCompare(model, "isLoaded", true)
        waitForRendering(page)
        return { model: model, page: page }
    }

    function day(page, index) {
        const cell = findChild(page, "day_" + index)
        verify(cell, "day " + index)
        return cell
    }

    function center(item) {
        return item.mapToItem(testCase, item.width / 2, item.height / 2)
    }

    function dragWithMouse(from, to, modifiers) {
        const start = center(from)
        const end = center(to)
        mousePress(testCase, start.x, start.y, Qt.LeftButton, modifiers)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10, 0,
                      Qt.LeftButton, modifiers)
        mouseRelease(testCase, end.x, end.y, Qt.LeftButton, modifiers)
    }

    function dropFromLibrary(payload, target) {
        const source = createTemporaryObject(librarySource, testCase, { dragPayload: payload })
        const end = center(target)
        source.x = end.x - 20
        source.y = end.y - 20
        source.Drag.active = true
        source.Drag.drop()
        source.Drag.active = false
        source.visible = false
    }

    function test_libraryRoutineOnARestDay() {
        const opened = openPage({ days: week(["r1"]) })
        dropFromLibrary(fixture.libraryRoutine("r2"), day(opened.page, 2))
        tryCompare(findChild(day(opened.page, 2), "routineName"), "text", "Routine r2")
        compare(fixture.dayRoutines(opened.model)[2], "r2")
        // A day that holds a routine takes no library routine.
        dropFromLibrary(fixture.libraryRoutine("r3"), day(opened.page, 0))
        wait(50)
        compare(fixture.dayRoutines(opened.model)[0], "r1")
    }

    function test_dayRoutineMovedAndShiftCopied() {
        const opened = openPage({ days: week(["r1", "", "r2"]) })
        dragWithMouse(findChild(day(opened.page, 0), "routineName"), day(opened.page, 1), Qt.NoModifier)
        tryVerify(() => fixture.dayRoutines(opened.model)[1] === "r1")
        compare(fixture.dayRoutines(opened.model)[0], "")
        verify(findChild(day(opened.page, 0), "restDayText").visible)
        // The day that took the routine lays out its header at the next frame, which the drag must start from.
        const header = findChild(day(opened.page, 1), "routineName").parent
        if (isPolishScheduled(header))
            verify(waitForItemPolished(header))
        // The drop asks the platform for the keyboard, so Shift is pressed as a key (the mouse events' modifiers
        // alone do not reach it); only the offscreen platform answers with the test's key events.
        if (Qt.platform.pluginName !== "offscreen")
            skip("the real keyboard decides Shift on this platform")
        keyPress(Qt.Key_Shift, Qt.ShiftModifier)
        dragWithMouse(findChild(day(opened.page, 1), "routineName"), day(opened.page, 2), Qt.ShiftModifier)
        keyRelease(Qt.Key_Shift)
        tryVerify(() => fixture.dayRoutines(opened.model)[2] === "r1")
        compare(fixture.dayRoutines(opened.model)[1], "r1")
        compare(findChild(day(opened.page, 2), "routineName").text, "Routine r1")
    }

    function test_exerciseOnARestDayMakesANewRoutine() {
        const opened = openPage({ days: week(["r1"]) })
        dropFromLibrary(fixture.templateExercise("Lunge"), day(opened.page, 4))
        tryCompare(findChild(day(opened.page, 4), "routineName"), "text", "Workout (Day 5)")
        verify(findChild(day(opened.page, 4), "newPill").visible)
        compare(findChild(opened.page, "newRoutinesText").text, "· 1 new routine")
    }

    function test_bottomBarOffers_data() {
        return [
            { tag: "a week", days: 7, rows: 1, summary: "1 week (7 days)", remove: false, copy: true },
            { tag: "a week and a day", days: 8, rows: 2, summary: "2 weeks (8 days)", remove: true, copy: true },
            { tag: "three days", days: 3, rows: 1, summary: "1 week (3 days)", remove: false, copy: false },
            { tag: "empty", days: 0, rows: 0, summary: "0 weeks (0 days)", remove: false, copy: false },
        ]
    }
    function test_bottomBarOffers(data) {
        const days = []
        for (let i = 0; i < data.days; ++i)
            days.push("")
        const opened = openPage({ days: days })
        compare(findChild(opened.page, "weekRows").count, data.rows)
        compare(findChild(opened.page, "summaryText").text, data.summary)
        compare(findChild(opened.page, "removeWeek").visible, data.remove)
        compare(findChild(opened.page, "copyLastWeek").visible, data.copy)
        compare(findChild(opened.page, "newRoutinesText").visible, false)
        mouseClick(findChild(opened.page, "addWeek"))
        compare(fixture.dayRoutines(opened.model).length, data.days + 7)
    }

    function test_backAlwaysAsksAndDismissKeepsThePage() {
        const opened = openPage({ days: week(["r1"]) })
        compare(findChild(opened.page, "pageTitle").text, "Phase Schedule Builder")
        fixture.unsavedAnswer = "dismiss"
        mouseClick(findChild(opened.page, "backButton"))
        compare(fixture.calls, ["ask"])
        fixture.unsavedAnswer = "discard"
        mouseClick(findChild(opened.page, "backButton"))
        compare(fixture.calls, ["ask", "ask", "close without"])
    }

    function test_screenshots_data() {
        return [
            { tag: "1280 sidebar", width: 1280, hidden: false },
            { tag: "1280 no sidebar", width: 1280, hidden: true },
            { tag: "1920 sidebar", width: 1920, hidden: false },
            { tag: "1920 no sidebar", width: 1920, hidden: true },
        ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir === "")
            skip("MOVARA_SCREENSHOT_DIR names where the pictures go")
        // The window takes the picture's width, so that nothing of the page is cut off.
        testCase.width = data.width
        const opened = openPage({ days: week(["r1", "", "r2", "r1"]).concat(["r3"]), title: "Hypertrophy Block" }, data.width)
        dropFromLibrary(fixture.templateExercise("Lunge"), day(opened.page, 5))
        if (data.hidden)
            mouseClick(findChild(opened.page, "sidebarToggle"))
        wait(300)
        const image = grabImage(opened.page)
        image.save(fixture.screenshotDir + "/phase-schedule-builder-" + data.width + (data.hidden ? "-no-sidebar" : "-sidebar") + ".png")
        testCase.width = 1280
    }
}
