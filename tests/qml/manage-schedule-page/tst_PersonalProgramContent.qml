import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The personal program's calendar block (the reorder and its Done, the skip-to-day button that asks first and
// ends at once), the card that names the chosen weekdays the days left and plans them back, the explanation
// panels and the FAQ tiles. The clock stands on Monday 5 January 2026 at noon, so that the program's first day
// is a Monday.
TestCase {
    id: testCase
    name: "PersonalProgramContent"
    when: windowShown
    visible: true
    width: 1280
    // Tall enough for the whole page, so that every section takes clicks without scrolling.
    height: 3200

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: pageComponent; SchedulePage {} }
    DialogLayer { id: layer; anchors.fill: parent; stack: stack; z: 10 }

    function openPage(options) {
        const model = fixture.open(Object.assign({ questionnaire: true, isResult: false, today: "2026-01-05" }, options))
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: testCase.width, height: testCase.height })
        tryVerify(() => findChild(page, "programCalendarWidget") !== null && findChild(page, "programCalendarWidget").visible)
        return page
    }

    // The page's columns lay out on the next frame after a section shows or hides: a click before would land
    // where the item was.
    function clickWhenStill(item) {
        let last = null
        tryVerify(() => {
            const at = item.mapToItem(null, 0, 0)
            const still = last !== null && at.x === last.x && at.y === last.y
            last = at
            return still
        })
        mouseClick(item)
    }

    function answerDialog(label) {
        tryCompare(stack, "count", 1)
        const dialog = findChild(layer, "kitDialogHost").dialog
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "dialogButton_" + label))
        tryCompare(stack, "count", 0)
    }

    function test_skipToDayIsOnOnlyAfterSelectDayAndOffAtOnce() {
        const page = openPage({})
        const skip = findChild(page, "skipToDayButton")
        verify(!skip.highlightedMode)

        mouseClick(skip)
        answerDialog("Cancel")
        verify(!skip.highlightedMode, "cancelled: the mode stays off")

        mouseClick(skip)
        answerDialog("Select day")
        tryCompare(skip, "highlightedMode", true)

        // On: a press ends the mode without a dialog.
        mouseClick(skip)
        tryCompare(skip, "highlightedMode", false)
        compare(stack.count, 0)
    }

    function test_theDivergenceCardNamesTheChosenWeekdays() {
        // The chosen weekdays are Monday, Wednesday and Friday; a workout on each of the next seven days
        // falls on days that were not chosen, whatever today is.
        const page = openPage({ programVersion: 5, days: [["r1", "r2", "r3", "r1", "r2", "r3", "r1"]] })
        const card = findChild(page, "scheduleDivergentCard")
        tryCompare(card, "visible", true)
        verify(card.description.indexOf("(Monday, Wednesday, Friday)") >= 0, card.description)
        verify(findChild(card, "resetToWeekdays") !== null)
    }

    // A program of three months opens its calendar on today's month, wherever the page lays the calendar out
    // first: the view's own current index must not move the shown month.
    function test_aLongProgramsCalendarOpensOnTodaysMonth() {
        const days = []
        for (let i = 0; i < 84; ++i)
            days.push(i % 2 === 0 ? "r1" : "")
        const page = openPage({ days: [days] })
        const calendar = findChild(page, "programCalendar")
        wait(200)
        compare(findChild(calendar, "calendarMonthTitle").text, calendar.model.monthTitle)
        compare(calendar.model.monthIndex, 0, "today stands in the program's first month")
        verify(findChild(calendar, "calendarDay_2026-1-5") !== null, "today's tile is shown")
    }

    // The month view moves its own current month while the page lays it out (it has no width at first, then
    // the page's columns give it one): the grid shows the title's month, after narrower widths too, and the
    // arrows move both.
    function test_theGridShowsTheTitlesMonth() {
        const days = []
        for (let i = 0; i < 168; ++i)
            days.push(i % 2 === 0 ? "r1" : "")
        const page = openPage({ days: [days] })
        const calendar = findChild(page, "programCalendar")
        const months = findChild(calendar, "calendarMonths")
        tryCompare(months, "count", calendar.model.monthCount)
        compare(calendar.model.monthIndex, 0)
        tryCompare(months, "currentIndex", 0)
        tryVerify(() => findChild(calendar, "calendarDay_2026-1-5") !== null, 2000, "today's tile is shown")
        page.width = 80
        page.width = testCase.width
        wait(50)
        tryCompare(months, "currentIndex", 0)
        compare(calendar.model.monthIndex, 0, "the title keeps today's month")

        mouseClick(findChild(calendar, "calendarNext"))
        tryCompare(calendar.model, "monthIndex", 1)
        tryCompare(months, "currentIndex", 1)
        tryVerify(() => findChild(calendar, "calendarDay_2026-2-2") !== null, 2000, "February's tiles")
    }

    Component { id: calendarComponent; ScheduleCalendar {} }

    // The month view is made before the page's columns give it a width. It stands on the title's month from
    // the moment it has one: a month it passed on the way would make that month's grid for nothing.
    function test_theMonthViewTakesItsWidthOnTheTitlesMonth() {
        const days = []
        for (let i = 0; i < 168; ++i)
            days.push(i % 2 === 0 ? "r1" : "")
        const page = openPage({ days: [days] })
        const model = findChild(page, "programCalendar").model
        verify(model.monthCount > 3, "months to pass: " + model.monthCount)
        // A month in the middle, as in a program's later cycle.
        model.showMonth(3)
        compare(model.monthIndex, 3)
        const calendar = createTemporaryObject(calendarComponent, testCase, { model: model, host: page.model.dayHost, width: -16 })
        const months = findChild(calendar, "calendarMonths")
        compare(months.currentIndex, model.monthIndex)
        const moves = createTemporaryObject(spyComponent, testCase, { target: months, signalName: "currentIndexChanged" })
        calendar.width = 600
        wait(50)
        compare(moves.count, 0, "the view did not pass another month")
        compare(months.currentIndex, model.monthIndex)
        verify(findChild(calendar, "calendarDay_2026-4-15") !== null, "April's tiles are shown")
    }
    Component { id: spyComponent; SignalSpy {} }

    function test_theReorderEndsWithDoneAndTheCalendarComesBack() {
        const page = openPage({})
        const calendar = findChild(page, "programCalendarWidget")
        clickWhenStill(findChild(calendar, "reorderButton"))
        const info = findChild(page, "editTemplateInfoCard")
        tryCompare(info, "visible", true)
        verify(findChild(page, "reorderSchedule").visible)
        verify(!calendar.visible, "the reorder stands in the calendar's place")

        clickWhenStill(findChild(info, "templateDone"))
        tryCompare(calendar, "visible", true)
        verify(!info.visible)
        // The reorder's schedule is made for the mode and goes with it.
        tryVerify(() => findChild(page, "reorderSchedule") === null)
        tryCompare(stack, "count", 0)
    }

    function test_aProgramOnTheChosenWeekdaysShowsNoCard_data() {
        return [
            { tag: "started on a Monday", today: "2026-01-05", diverged: false },
            // The same days from a Tuesday on fall on Tuesday, Thursday and Saturday.
            { tag: "started on a Tuesday", today: "2026-01-06", diverged: true },
        ]
    }

    function test_aProgramOnTheChosenWeekdaysShowsNoCard(data) {
        const page = openPage({ programVersion: 5, today: data.today, days: [["r1", "", "r2", "", "r3", "", ""]] })
        const card = findChild(page, "scheduleDivergentCard")
        tryCompare(card, "visible", data.diverged)
        wait(100)
        compare(card.visible, data.diverged)
    }

    function test_resetToTheWeekdaysRegeneratesTheProgram() {
        const page = openPage({ programVersion: 5, days: [["r1", "r2", "r3", "r1", "r2", "r3", "r1"]] })
        const card = findChild(page, "scheduleDivergentCard")
        tryCompare(card, "visible", true)
        const reset = findChild(card, "resetToWeekdays")
        verify(reset !== null)
        clickWhenStill(reset)
        tryVerify(() => fixture.calls.some(call => call.startsWith("generate")), 5000, fixture.calls.join(" | "))
        tryCompare(stack, "count", 0)
    }

    // Bodies and answers are made while open: shown means there, visible and laid out.
    function laidOut(parent, name) {
        const item = findChild(parent, name)
        return item !== null && item.visible && item.height > 0
    }

    function bodyShown(panel) {
        return laidOut(panel, "explanationBody")
    }

    function test_anExplanationPanelOpensAloneOnItsHeader() {
        const page = openPage({ explanation: ["Why three days", "Why this split"] })
        const explanation = findChild(page, "scheduleExplanation")
        tryCompare(explanation, "visible", true)
        const panels = findChild(explanation, "explanationPanels")
        compare(panels.count, 2)
        const first = panels.itemAt(0)
        const second = panels.itemAt(1)
        verify(!bodyShown(first))
        clickWhenStill(findChild(first, "explanationHeader"))
        tryVerify(() => bodyShown(first))
        compare(panels.itemAt(0), first, "a toggle keeps the panels it has")
        verify(!bodyShown(second), "only the pressed panel opens")

        clickWhenStill(findChild(second, "explanationHeader"))
        tryVerify(() => bodyShown(second))
        verify(!bodyShown(first), "opening another closes the first")
        clickWhenStill(findChild(second, "explanationHeader"))
        tryVerify(() => !bodyShown(second))
    }

    // The notes' sheet is made at the tile's first tap and opens again at the next.
    function test_theNotesTileOpensTheSheetOfTheNotes() {
        const page = openPage({ hints: ["Add a rest day", "Train legs twice"] })
        const tile = findChild(page, "programImprovementHints")
        tryCompare(tile, "visible", true)
        verify(findChild(page, "programImprovementHintsSheet") === null, "no sheet before the tap")
        for (let opening = 0; opening < 2; ++opening) {
            clickWhenStill(tile)
            const sheet = findChild(page, "programImprovementHintsSheet")
            verify(sheet !== null)
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.contentItem, "programImprovementHintCards").count, 2)
            sheet.close()
            tryCompare(sheet, "visible", false)
        }
    }

    function answerShown(tile) {
        return laidOut(tile, "faqAnswer")
    }

    function test_aFaqTileOpensAndClosesItsAnswer() {
        const page = openPage({})
        const entries = findChild(findChild(page, "personalProgramFaq"), "faqEntries")
        compare(entries.count, 10)
        const tile = entries.itemAt(0)
        verify(!answerShown(tile))
        mouseClick(findChild(tile, "faqQuestion"))
        tryVerify(() => answerShown(tile))
        verify(findChild(tile, "faqAnswer").text.length > 0)
        verify(!answerShown(entries.itemAt(1)), "only the pressed tile opens")
        mouseClick(findChild(tile, "faqQuestion"))
        tryVerify(() => !answerShown(tile))
    }
}
