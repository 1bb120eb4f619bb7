import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The editor's schedule view: days swapped and copied by drag and drop, a drop the model refuses, and the
// week controls reaching the model.
TestCase {
    id: testCase
    name: "ScheduleView"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: viewComponent; ScheduleView {} }
    Component { id: pageComponent; SchedulePage {} }

    function openView(days) {
        const page = fixture.open({ editor: true, editing: true, unstarted: true, days: days })
        const view = createTemporaryObject(viewComponent, testCase, { model: page.scheduleView, width: 700, windowWidth: 1280 })
        waitForRendering(view)
        return { page: page, view: view }
    }

    function cell(view, phase, index) {
        return findChild(findChild(view, "phaseBlock_" + phase), "gridCell_" + index)
    }

    function drag(from, to, modifiers) {
        const start = from.mapToItem(testCase, from.width / 2, from.height / 2)
        const end = to.mapToItem(testCase, to.width / 2, to.height / 2)
        mousePress(testCase, start.x, start.y, Qt.LeftButton, modifiers)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10, 0,
                      Qt.LeftButton, modifiers)
        mouseRelease(testCase, end.x, end.y, Qt.LeftButton, modifiers)
    }

    function test_dragSwapsTwoDays() {
        const opened = openView([["r1", "r2", "", "r4", "", "", ""]])
        drag(cell(opened.view, 0, 1), cell(opened.view, 0, 3), Qt.NoModifier)
        tryCompare(fixture, "calls", fixture.calls)
        compare(fixture.dayRoutines(opened.page, 0), ["r1", "r4", "", "r2", "", "", ""])
        compare(cell(opened.view, 0, 3).label, "TH")
    }

    function test_shiftDragCopiesTheRoutine() {
        // The drop asks the platform for the keyboard; only the offscreen one answers with the test's events.
        if (Qt.platform.pluginName !== "offscreen")
            skip("the real keyboard decides Shift on this platform")
        const opened = openView([["r1", "r2", "", "r4", "", "", ""]])
        drag(cell(opened.view, 0, 0), cell(opened.view, 0, 2), Qt.ShiftModifier)
        compare(fixture.dayRoutines(opened.page, 0), ["r1", "r2", "r1", "r4", "", "", ""])
    }

    function test_refusedDropShowsWhy() {
        const opened = openView([["r1", "", "", "", "", "", ""], ["r5", "", "", "", "", "", ""]])
        const before = fixture.calls.length
        drag(cell(opened.view, 0, 0), cell(opened.view, 1, 1), Qt.NoModifier)
        tryCompare(fixture, "calls", fixture.calls.slice(0, before).concat(["snackbar Cannot move days between phases"]))
        compare(fixture.dayRoutines(opened.page, 0), ["r1", "", "", "", "", "", ""])
        compare(fixture.dayRoutines(opened.page, 1), ["r5", "", "", "", "", "", ""])
    }

    function test_removeAreaShowsWhileDraggingInEditMode() {
        const opened = openView([["r1", "r2", "", "", "", "", ""]])
        const from = cell(opened.view, 0, 0)
        const start = from.mapToItem(testCase, from.width / 2, from.height / 2)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(testCase, start.x + 8 * step, start.y + 8 * step)
        const area = findChild(findChild(opened.view, "phaseBlock_0"), "removeAreaSlot")
        tryCompare(area, "height", 64)
        const target = findChild(area, "removeArea")
        const end = target.mapToItem(testCase, target.width / 2, target.height / 2)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10)
        mouseRelease(testCase, end.x, end.y)
        compare(fixture.dayRoutines(opened.page, 0), ["", "r2", "", "", "", "", ""])
        tryCompare(area, "height", 0)
    }

    function test_weekControlsReachTheModel() {
        const opened = openView([["r1", "", "", "", "", "", ""]])
        const block = findChild(opened.view, "phaseBlock_0")
        mouseClick(findChild(block, "copyLastWeek"))
        compare(fixture.dayRoutines(opened.page, 0).length, 14)
        mouseClick(findChild(block, "addWeek"))
        compare(fixture.dayRoutines(opened.page, 0).length, 21)
        mouseClick(findChild(block, "removeWeek"))
        compare(fixture.dayRoutines(opened.page, 0).length, 14)
    }

    function test_addPhaseDialogAsksForAName() {
        const opened = openView([["r1", "", "", "", "", "", ""]])
        mouseClick(findChild(opened.view, "addPhase"))
        const dialog = findChild(opened.view, "editPhaseDialog")
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "draftDone"))
        const error = findChild(dialog, "draftError")
        tryCompare(error, "visible", true)
        compare(error.text, "Please enter a name")
        const name = findChild(dialog, "draftTitleField")
        mouseClick(name)
        keyClick(Qt.Key_P)
        keyClick(Qt.Key_E)
        mouseClick(findChild(dialog, "draftDone"))
        tryCompare(dialog, "visible", false)
        compare(opened.page.scheduleView.phaseCount, 2)
    }

    // A tap between two tiles once went nowhere: the gap after a tile is that tile's.
    function test_aTapInTheGapAfterATileOpensThatDay() {
        const opened = openView([["r1", "r2", "", "r4", "", "", ""]])
        const first = cell(opened.view, 0, 0)
        const second = cell(opened.view, 0, 1)
        const gap = first.mapToItem(testCase, first.width + (second.mapToItem(first, 0, 0).x - first.width) / 2, first.height / 2)
        verify(second.mapToItem(first, 0, 0).x > first.width, "the tiles stand apart")
        compare(opened.page.preview, null)
        mouseClick(testCase, gap.x, gap.y)
        tryVerify(() => opened.page.preview !== null, 2000, "the first day's preview opens")
    }

    function test_calendarTapOpensTheDaysPreview() {
        // The editor shows the calendar of a running schedule, never of a template.
        const model = fixture.open({ editor: true, isTemplate: false })
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: testCase.width, height: testCase.height })
        const body = findChild(page, "editScheduleMain")
        const today = new Date()
        let day = null
        tryVerify(() => (day = findChild(page, "calendarDay_" + today.getFullYear() + "-" + (today.getMonth() + 1) + "-"
                                                 + today.getDate())) !== null, 5000, "today's tile")
        tryVerify(() => day.visible, 2000, "the calendar is shown")
        waitForRendering(page)
        // Today's tile scrolled into view, as far as the body scrolls.
        const top = day.mapToItem(body.contentItem, 0, 0).y
        body.contentY = Math.max(0, Math.min(top - 40, body.contentHeight - body.height))
        waitForRendering(page)
        mouseClick(day)
        tryVerify(() => model.preview !== null, 2000, "the planned day's preview opens")
    }

    function test_screenshots_data() {
        return [ { tag: "800", width: 800 }, { tag: "991", width: 991 }, { tag: "1200", width: 1200 }, { tag: "1600", width: 1600 } ]
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("no screenshot folder")
        testCase.Window.window.width = data.width
        testCase.Window.window.height = 1400
        testCase.width = data.width
        testCase.height = 1400
        const model = fixture.open({ editor: true, editing: true, title: "Hypertrophy Block",
                                     days: [["r1", "", "r2", "", "r3", "", ""],
                                            ["r1", "r2", "", "r3", "r4", "", "", "r1", "r2", "", "r3", "r4", "", ""],
                                            ["r5", "", "", "r6", "", "", ""]] })
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: data.width, height: 1400 })
        waitForRendering(page)
        wait(100)
        grabImage(page).save(fixture.screenshotDir + "/schedule-editor-" + data.width + ".png")
        const body = findChild(page, "editScheduleMain")
        body.contentY = body.contentHeight - body.height
        waitForRendering(page)
        grabImage(page).save(fixture.screenshotDir + "/schedule-calendar-" + data.width + ".png")
    }
}
