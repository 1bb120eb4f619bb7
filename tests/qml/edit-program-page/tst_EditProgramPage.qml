import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.EditProgramPage
import Movara.Testing

// The program editor: dragging a schedule by its handle reorders the program's ids (an id without a cached
// schedule keeps its place), removing one, the picker's Done, and the two layouts as pictures.
TestCase {
    id: testCase
    name: "EditProgramPage"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    DialogStack { id: stack }
    ProgramPagesFixture { id: fixture; stack: stack }
    Component { id: pageComponent; EditProgramPage {} }

    function openEditor(ids, width) {
        const model = fixture.openEditor(ids)
        const page = createTemporaryObject(pageComponent, testCase, { model: model, width: width, height: testCase.height })
        tryCompare(model, "status", EditProgramPageViewModel.Editing)
        waitForRendering(page)
        return page
    }

    function cleanup() {
        fixture.forgetManySchedules()
    }

    function saveShot(page, name) {
        if (fixture.screenshotDir.length === 0)
            return
        waitForRendering(page)
        grabImage(page).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function row(page, index) {
        return findChild(findChild(findChild(page, "editProgramWideBody"), "selectedSchedules"), "scheduleRow_" + index)
    }

    function dragRow(page, from, to) {
        const handle = findChild(row(page, from), "dragHandle")
        const start = handle.mapToItem(testCase, handle.width / 2, handle.height / 2)
        const step = row(page, 1).y - row(page, 0).y
        mousePress(testCase, start.x, start.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(testCase, start.x, start.y + (to - from) * step * i / 10)
        mouseRelease(testCase, start.x, start.y + (to - from) * step)
    }

    function test_dragReordersTheSchedules() {
        const page = openEditor(["s1", "s2", "s3"], 1600)
        compare(page.model.canSave, false)
        dragRow(page, 0, 2)
        tryCompare(page.model, "hasChanges", true)
        compare(fixture.scheduleIds(page.model), ["s2", "s3", "s1"])
        tryCompare(findChild(row(page, 2), "scheduleTitle"), "text", "Beginner Block")
        verify(findChild(page, "saveProgram").enabled)
    }

    function test_dragKeepsAnUnlistedIdInPlace() {
        const page = openEditor(["s1", "s9", "s2", "s3"], 1600)
        compare(page.model.scheduleRows.length, 3)
        dragRow(page, 2, 0)
        tryCompare(page.model, "hasChanges", true)
        compare(fixture.scheduleIds(page.model), ["s3", "s9", "s1", "s2"])
    }

    function test_removeAndPickerDone() {
        const page = openEditor(["s1", "s2"], 1600)
        // A row's action names itself while the pointer rests on it, and only then.
        const remove = findChild(row(page, 1), "removeSchedule")
        mouseMove(remove)
        tryCompare(remove.ToolTip, "visible", true)
        compare(remove.ToolTip.toolTip.text, "Remove from Program")
        mouseMove(page, 1, 1)
        tryCompare(remove.ToolTip, "visible", false)
        mouseClick(findChild(row(page, 1), "removeSchedule"))
        compare(fixture.scheduleIds(page.model), ["s1"])
        mouseClick(findChild(findChild(findChild(page, "editProgramWideBody"), "selectedSchedules"), "pickButton"))
        const picker = findChild(page, "schedulePicker")
        tryCompare(picker, "opened", true)
        const rows = findChild(picker.contentItem, "pickerRows")
        tryCompare(rows, "count", 3)
        mouseClick(findChild(rows, "pickerRow_2"))
        mouseClick(findChild(picker.contentItem, "pickerDone"))
        tryCompare(picker, "visible", false)
        compare(fixture.scheduleIds(page.model), ["s1", "s3"])
    }

    // A long program: the list makes only the rows in view, and a removal far down keeps the rows in view
    // (a new row list would put the list back at its top); so does a check far down in the picker.
    function test_aLongProgramKeepsItsPlace() {
        const ids = fixture.cacheManySchedules(300)
        const page = openEditor(ids, 1600)
        const list = findChild(findChild(page, "editProgramWideBody"), "scheduleRows")
        verify(list.contentItem.children.length < 40, "rows made: " + list.contentItem.children.length)
        list.positionViewAtIndex(250, ListView.Center)
        waitForRendering(page)
        const shownAt = list.contentY
        verify(shownAt > 0)
        const row = findChild(list, "scheduleRow_250")
        verify(row !== null)
        mouseClick(findChild(row, "removeSchedule"))
        compare(fixture.scheduleIds(page.model).length, 299)
        waitForRendering(page)
        compare(list.contentY, shownAt)

        list.positionViewAtBeginning()
        waitForRendering(page)
        mouseClick(findChild(list, "pickButton"))
        const picker = findChild(page, "schedulePicker")
        tryCompare(picker, "opened", true)
        const rows = findChild(picker.contentItem, "pickerRows")
        rows.positionViewAtIndex(200, ListView.Center)
        waitForRendering(rows)
        const pickerAt = rows.contentY
        verify(pickerAt > 0)
        const wasChecked = rows.itemAtIndex(200).checked
        mouseClick(findChild(rows, "pickerRow_200"))
        waitForRendering(rows)
        compare(rows.contentY, pickerAt)
        compare(rows.itemAtIndex(200).checked, !wasChecked)
    }

    function test_narrowLayoutHasTabs() {
        const page = openEditor(["s1", "s2"], 1199)
        verify(findChild(page, "editProgramTabs").visible)
        verify(!findChild(page, "editProgramWideBody").visible)
    }

    function test_screenshots() {
        saveShot(openEditor(["s1", "s2", "s3"], 1199), "edit-program-1199")
        saveShot(openEditor(["s1", "s2", "s3"], 1600), "edit-program-1600")
    }
}
