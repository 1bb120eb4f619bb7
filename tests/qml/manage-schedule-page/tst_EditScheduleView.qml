import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The schedule editor's body: a routine dragged from the library onto a day, the rename dialog, the
// template's clients and the side panels, and the pictures of a coach's template and a client's copy.
TestCase {
    id: testCase
    name: "EditScheduleView"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: viewComponent; ScheduleView {} }
    Component { id: pageComponent; EditSchedulePage {} }
    Component { id: cardComponent; Rectangle { implicitHeight: 60; color: "lightgrey" } }
    Component { id: rowComponent; LibraryRoutineRow {} }
    Component { id: layerComponent; DialogLayer { anchors.fill: parent; z: 10 } }

    function cell(view, phase, index) {
        return findChild(findChild(view, "phaseBlock_" + phase), "gridCell_" + index)
    }

    function openPage(options, width) {
        testCase.width = width
        const model = fixture.open(options)
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: width, height: testCase.height })
        waitForRendering(page)
        return page
    }

    function test_aRoutineDraggedFromTheLibraryLandsOnTheDay() {
        const page = fixture.open({ editor: true, editing: true, unstarted: true, days: [["r1", "", "", "", "", "", ""]] })
        const view = createTemporaryObject(viewComponent, testCase, { model: page.scheduleView, x: 520, width: 700, windowWidth: 1600 })
        const row = createTemporaryObject(rowComponent, testCase, { width: 480, routine: { id: "r9", name: "Pull Day" }, card: cardComponent })
        waitForRendering(view)
        const target = cell(view, 0, 2)
        const start = row.mapToItem(testCase, 40, 30)
        const end = target.mapToItem(testCase, target.width / 2, target.height / 2)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 12; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 12, start.y + (end.y - start.y) * step / 12, 0, Qt.LeftButton)
        mouseRelease(testCase, end.x, end.y)
        tryCompare(fixture, "calls", fixture.calls)
        compare(fixture.dayRoutines(page, 0), ["r1", "", "r9", "", "", "", ""])
    }

    function test_theRenameDialogChecksTheNameAndCancelKeepsTheTitle() {
        const page = openPage({ editor: true, editing: true }, 1280)
        const pen = findChild(page, "editTitleButton")
        verify(pen.visible)
        mouseClick(pen)
        // The loader's current dialog: a closed one may linger as its child until it is deleted.
        const loader = findChild(page, "editProgramDialogLoader")
        tryVerify(() => loader.item !== null)
        const dialog = loader.item
        compare(dialog.objectName, "editProgramDialog")
        tryCompare(dialog, "visible", true)
        const field = findChild(dialog.contentItem, "programNameField")
        compare(field.text, "Strength Foundations")
        field.selectAll()
        field.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        mouseClick(findChild(dialog.contentItem, "doneEditProgram"))
        tryCompare(findChild(dialog.contentItem, "programNameError"), "text", "Please enter a name")
        verify(dialog.visible)
        keyClick(Qt.Key_N)
        mouseClick(findChild(dialog.contentItem, "cancelEditProgram"))
        tryCompare(page.model, "editProgramDialog", null)
        compare(findChild(page, "editScheduleBodyTitle").text, "Strength Foundations")

        mouseClick(pen)
        tryVerify(() => loader.item !== null && loader.item !== dialog)
        const again = loader.item
        tryCompare(again, "visible", true)
        const input = findChild(again.contentItem, "programNameField")
        input.selectAll()
        input.forceActiveFocus()
        keyClick(Qt.Key_A)
        mouseClick(findChild(again.contentItem, "doneEditProgram"))
        tryCompare(findChild(page, "editScheduleBodyTitle"), "text", "a")
    }

    function chipTexts(page) {
        const row = findChild(findChild(page, "editScheduleTags"), "programTags")
        const texts = []
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].objectName === "programTag")
                texts.push(findChild(row.children[i], "chipLabel").text)
        return texts
    }

    // A day given a routine counts at once in the chips above the schedule, before the schedule is saved: the
    // template phases being edited, not the running copy that the save brings up to date.
    function test_theChipsCountADayGivenARoutineBeforeTheSave_data() {
        return [{ tag: "template only", running: false }, { tag: "with running phases", running: true }]
    }
    function test_theChipsCountADayGivenARoutineBeforeTheSave(data) {
        const page = openPage({ editor: true, editing: true, unstarted: true, withRunningPhases: data.running,
                                days: [["r1", "", "", "", "", "", ""]] }, 1280)
        tryVerify(() => chipTexts(page).indexOf("1 workouts") >= 0 || chipTexts(page).indexOf("1 workout") >= 0, 3000, JSON.stringify(chipTexts(page)))
        fixture.scheduleRoutine(page.model, 0, 2, "r9")
        tryVerify(() => chipTexts(page).indexOf("2 workouts") >= 0, 3000, JSON.stringify(chipTexts(page)))
    }

    function test_aCoachsTemplateListsItsClientsBesideIt_data() {
        return [{ tag: "1600", width: 1600, panel: true }, { tag: "1199", width: 1199, panel: false }]
    }

    function test_aCoachsTemplateListsItsClientsBesideIt(data) {
        const page = openPage({ editor: true, coachTemplate: true }, data.width)
        compare(findChild(page, "templateClientsPanel").visible, data.panel)
        compare(findChild(page, "inlineTemplateClients").visible, !data.panel)
        const list = findChild(data.panel ? findChild(page, "templateClientsPanel") : findChild(page, "inlineTemplateClients"),
                               "templateClientsList")
        tryVerify(() => findChild(list, "clientName") && findChild(list, "clientName").text === "Alice Moreau")
        compare(findChild(page, "fullScheduleHeading").visible, true)
        if (fixture.screenshotDir !== "")
            grabImage(page).save(fixture.screenshotDir + "/coach-template-" + data.tag + ".png")
    }

    function test_aClientsCopyShowsTheClientAndTheTemplate_data() {
        return [{ tag: "1600", width: 1600, panel: true }, { tag: "1199", width: 1199, panel: false }]
    }

    function test_aClientsCopyShowsTheClientAndTheTemplate(data) {
        const page = openPage({ editor: true, clientCopy: true }, data.width)
        compare(findChild(page, "clientPanel").visible, data.panel)
        const panel = findChild(page, "clientPanel")
        const block = data.panel ? findChild(panel, "clientBlock") : findChild(findChild(page, "editScheduleMain"), "clientBlock")
        tryCompare(findChild(block, "clientName"), "text", "Alice Moreau")
        tryCompare(findChild(block, "templateTitle"), "text", "Strength Foundations Template")
        mouseClick(findChild(block, "clientDetailsCard"))
        compare(fixture.calls[fixture.calls.length - 1], "client alice")
        if (fixture.screenshotDir !== "")
            grabImage(page).save(fixture.screenshotDir + "/client-copy-" + data.tag + ".png")
    }

    function test_theScheduleBuilderEntryAtOnceSaysSmallScreensCannotUseIt() {
        const wide = testCase.Window.window.width
        testCase.Window.window.width = 560
        const layer = createTemporaryObject(layerComponent, testCase, { stack: stack })
        const page = openPage({ editor: true, editing: true, unstarted: true, coachTemplate: true, scheduleBuilder: true,
                                days: [["r1", "", "r2", "", "", "", ""]] }, 560)
        const entry = findChild(page, "scheduleBuilderEntry")
        verify(entry !== null && entry.visible, "a coach gets the entry on a small screen too")
        const before = fixture.calls.length
        mouseClick(entry)
        tryCompare(stack, "count", 1, 1000)
        const dialog = findChild(layer, "kitDialogHost").dialog
        tryCompare(dialog, "opened", true, 1000)
        compare(findChild(dialog, "dialogTitle").text, "Schedule Builder not available on small screens")
        compare(fixture.calls.length, before, "the builder itself stays closed")
        // A click beside the alert lets it go.
        mouseClick(testCase, 5, 5)
        tryCompare(stack, "count", 0)
        testCase.Window.window.width = wide
    }
}
