import QtQuick
import QtTest
import Movara.Shared
import Movara.ProgramPage
import Movara.Testing

// The program page: its tab bar by content, the schedule selector sheet choosing the schedule shown, and
// the two layouts as pictures.
TestCase {
    id: testCase
    name: "ProgramPage"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    DialogStack { id: stack }
    ProgramPagesFixture { id: fixture; stack: stack }
    Component { id: pageComponent; ProgramPage {} }

    function openPage(options, width) {
        const model = fixture.openProgram(options)
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: width, height: testCase.height })
        waitForRendering(page)
        return page
    }

    function saveShot(page, name) {
        if (fixture.screenshotDir.length === 0)
            return
        waitForRendering(page)
        grabImage(page).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function test_tabBar_data() {
        return [
            { tag: "schedules and lectures", options: { lectures: ["l1"] }, tabBar: true, schedule: true },
            { tag: "schedules only", options: {}, tabBar: false, schedule: true },
            { tag: "lectures only", options: { schedules: [], lectures: ["l1"] }, tabBar: false, schedule: false },
        ]
    }

    function test_tabBar(data) {
        const page = openPage(data.options, 800)
        compare(findChild(page, "programTabBar").visible, data.tabBar)
        const scheduleTab = findChild(page, "programScheduleView")
        compare(scheduleTab !== null && scheduleTab.visible, data.schedule)
    }

    function test_lecturesTabListsTheProgramsLecturesAndOpensOne() {
        const page = openPage({ lectures: ["l9", "l1"] }, 800)
        mouseClick(findChild(page, "programTab_1"))
        tryCompare(page.model, "currentTabKind", "lectures")
        tryVerify(() => findChild(page, "lecturesGroup") !== null && findChild(page, "lecturesGroup").visible)
        const group = findChild(page, "lecturesGroup")
        tryVerify(() => !group.model.isLoading)
        compare(group.model.rows.length, 1, "the id without a lecture is left out")
        const row = findChild(group, "lectureGroupRow")
        verify(row)
        mouseClick(row)
        compare(fixture.calls[fixture.calls.length - 1], "lecture l1")
    }

    function test_scheduleSheetChoosesTheScheduleShown() {
        const page = openPage({}, 800)
        const pill = findChild(page, "scheduleSelector")
        tryCompare(findChild(pill, "pillLabel"), "text", "Beginner Block")
        mouseClick(pill)
        const sheet = findChild(page, "scheduleSelectionSheet")
        tryCompare(sheet, "opened", true)
        const list = findChild(sheet.contentItem, "scheduleChoices")
        tryCompare(list, "count", 2)
        const second = findChild(list, "scheduleChoice_1")
        compare(findChild(second, "choiceTitle").text, "Advanced Block")
        compare(findChild(findChild(list, "scheduleChoice_0"), "choiceRadio").checked, true)
        mouseClick(second)
        tryCompare(sheet, "visible", false)
        tryCompare(findChild(pill, "pillLabel"), "text", "Advanced Block")
        compare(page.model.scheduleChoices[1].selected, true)
    }

    function test_aScheduleNotFoundIsSaidSo() {
        const page = openPage({ schedules: ["gone", "s2"] }, 800)
        tryVerify(() => findChild(page, "scheduleNotFound").visible)
        compare(findChild(findChild(page, "scheduleSelector"), "pillLabel").text, "Select Schedule")
        const view = findChild(page, "scheduleView")
        verify(view === null || !view.visible)
        saveShot(page, "program-page-schedule-not-found")
    }

    // The relative luminance and contrast ratio of the common accessibility rules.
    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_startProgramLabelReadsOnTheAccent_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function test_startProgramLabelReadsOnTheAccent(data) {
        const wasDark = Theme.dark
        Theme.dark = data.dark
        const page = openPage({}, 800)
        const button = findChild(page, "startProgram")
        const ratio = contrast(button.contentItem.color, button.background.color)
        Theme.dark = wasDark
        // The bold 16 px label counts as large text: 3 to 1 at least.
        verify(ratio >= 3, "contrast " + ratio.toFixed(2))
    }

    function test_wideLayoutHasTheAppBarTitle() {
        const page = openPage({}, 1600)
        verify(findChild(page, "programWideBody").visible)
        compare(findChild(page, "programAppBarTitle").text, "Strength Foundations")
        verify(!findChild(page, "programNarrowBody").visible)
    }

    // The window's width picks the body, an untitled program still has a title in the bar, and a missing
    // description leaves no empty text in either body.
    function test_layoutByWidth_data() {
        return [
            { tag: "1200 wide, untitled", options: { name: "" }, width: 1200, wide: true, title: "Loading...", description: true },
            { tag: "1200 wide, no description", options: { description: "" }, width: 1200, wide: true, title: "Strength Foundations", description: false },
            { tag: "1199 wide, no description", options: { description: "" }, width: 1199, wide: false, title: "", description: false },
            { tag: "800 wide", options: {}, width: 800, wide: false, title: "", description: true },
        ]
    }

    function test_layoutByWidth(data) {
        const page = openPage(data.options, data.width)
        const body = findChild(page, data.wide ? "programWideBody" : "programNarrowBody")
        verify(body.visible)
        verify(!findChild(page, data.wide ? "programNarrowBody" : "programWideBody").visible)
        compare(findChild(page, "programAppBar").visible, data.wide)
        if (data.wide)
            compare(findChild(page, "programAppBarTitle").text, data.title)
        compare(findChild(body, "programPageDescription").visible, data.description)
    }

    function test_screenshots() {
        saveShot(openPage({ lectures: ["l1"] }, 800), "program-page-800")
        saveShot(openPage({ lectures: ["l1"] }, 1600), "program-page-1600")
        const wasDark = Theme.dark
        Theme.dark = true
        saveShot(openPage({ lectures: ["l1"] }, 800), "program-page-800-dark")
        Theme.dark = wasDark
    }
}
