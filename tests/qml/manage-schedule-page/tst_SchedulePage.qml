import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The schedule pages' frames on the kit's dialogs: the header's save question, the overwrite question of
// the start bar, the question on leaving with unsaved changes, the options menu and the day sheet.
TestCase {
    id: testCase
    name: "SchedulePage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: pageComponent; SchedulePage {} }
    Component { id: dialogComponent; MissedWorkoutBehaviorDialog {} }
    DialogLayer { id: layer; anchors.fill: parent; stack: stack; z: 10 }

    function openPage(options) {
        const model = fixture.open(options)
        return createTemporaryObject(pageComponent, testCase, { model: model, width: testCase.width, height: testCase.height })
    }

    function openDialog() {
        tryCompare(stack, "count", 1)
        const dialog = findChild(layer, "kitDialogHost").dialog
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function answer(dialog, label) {
        if (label.length === 0) {
            // A click beside the dialog.
            mouseClick(testCase, 5, 5)
        } else {
            mouseClick(findChild(dialog.footer, "dialogButton_" + label))
        }
        tryCompare(stack, "count", 0)
    }

    function saveShot(name) {
        if (fixture.screenshotDir.length === 0)
            return
        waitForRendering(testCase.Window.contentItem)
        grabImage(testCase.Window.contentItem).save(fixture.screenshotDir + "/" + name + ".png")
    }

    function test_headerSaveAsksBeforeItStores() {
        const page = openPage({ isResult: false })
        const before = fixture.calls.length
        verify(findChild(page, "startProgramBar").visible === false, "no bar without a questionnaire result")
        mouseClick(findChild(page, "saveProgramAction"))
        let dialog = openDialog()
        compare(findChild(dialog, "dialogTitle").text, "Save Changes?")
        compare(findChild(dialog.contentItem, "dialogMessage").text, "This will override your current program.")
        answer(dialog, "Cancel")
        compare(fixture.calls.slice(before), [])
        mouseClick(findChild(page, "saveProgramAction"))
        dialog = openDialog()
        answer(dialog, "Confirm")
        tryCompare(fixture, "calls", fixture.calls.slice(0, before).concat(["store ACADEMY_SCHEDULE_BUILDER_ID", "closeProgram"]))
    }

    function test_startBarAsksBeforeOverwriting_data() {
        return [
            { tag: "continue", label: "Continue", stores: true },
            { tag: "cancel", label: "Cancel", stores: false },
            { tag: "dismissed", label: "", stores: false },
        ]
    }
    function test_startBarAsksBeforeOverwriting(data) {
        const page = openPage({ stored: true, isAdjustment: true })
        const before = fixture.calls.length
        compare(findChild(page, "startProgramLabel").text, "UPDATE PROGRAM")
        mouseClick(findChild(page, "startProgramButton"))
        const dialog = openDialog()
        compare(findChild(dialog, "dialogTitle").text, "Overwrite current Program?")
        if (data.tag === "continue")
            saveShot("schedule-overwrite-dialog")
        answer(dialog, data.label)
        if (data.stores)
            tryCompare(fixture, "calls", fixture.calls.slice(0, before).concat(["store ACADEMY_SCHEDULE_BUILDER_ID", "closeProgram"]))
        else
            compare(fixture.calls.slice(before), [])
    }

    function test_leavingWithUnsavedChanges_data() {
        return [
            { tag: "save", label: "Save", calls: ["store ACADEMY_SCHEDULE_BUILDER_ID", "leave"] },
            { tag: "discard", label: "Discard", calls: ["snackbar Program changes discarded", "leave"] },
            { tag: "dismissed", label: "", calls: [] },
        ]
    }
    function test_leavingWithUnsavedChanges(data) {
        const page = openPage({ isResult: false })
        fixture.change(page.model)
        compare(findChild(page, "programTitle").text, "Edited title")
        const before = fixture.calls.length
        mouseClick(findChild(page, "backAction"))
        const dialog = openDialog()
        compare(findChild(dialog, "dialogTitle").text, "Save changes?")
        compare(findChild(dialog.contentItem, "dialogMessage").text, "Do you want to save your changes before returning?")
        answer(dialog, data.label)
        tryCompare(fixture, "calls", fixture.calls.slice(0, before).concat(data.calls))
    }

    function test_headerShowsTheCycleOfAStartedProgram() {
        const page = openPage({ rounds: 2, title: "" })
        compare(findChild(page, "programTitle").text, "Personal Workout Program")
        compare(findChild(page, "cycleText").text, " 3. Cycle")
        compare(findChild(page, "programHeader").height, 114)
    }

    function test_optionsMenuOfTheEditorOffersDeleteOnly() {
        const page = openPage({ editor: true })
        compare(findChild(page, "editScheduleTitle").text, "Edit Schedule")
        compare(findChild(page, "editScheduleBodyTitle").text, "Strength Foundations")
        verify(findChild(page, "doneEditing").visible, "a started schedule is done, not started")
        mouseClick(findChild(page, "scheduleOptionsMenuButton"))
        const menu = findChild(page, "scheduleOptionsMenu")
        tryCompare(menu, "opened", true)
        verify(findChild(menu.contentItem, "scheduleOption_delete") !== null)
        compare(findChild(menu.contentItem, "scheduleOption_reset"), null)
        menu.close()
    }

    function test_missedWorkoutDialog_data() {
        return [
            { tag: "absent", initial: undefined, marked: 0, canSave: true },
            { tag: "automatic", initial: 0, marked: 0, canSave: true },
            { tag: "none", initial: 1, marked: 1, canSave: true },
            { tag: "weekdays", initial: 2, marked: -1, canSave: false },
        ]
    }
    function test_missedWorkoutDialog(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase, { initialBehavior: data.initial })
        const chosen = signalSpy.createObject(testCase, { target: dialog, signalName: "chosen" })
        dialog.open()
        tryCompare(dialog, "opened", true)
        for (let value = 0; value < 2; ++value)
            compare(findChild(dialog.contentItem, "missedBehavior_" + value).checked, value === data.marked)
        const save = findChild(dialog.footer, "missedBehaviorSave")
        compare(save.enabled, data.canSave)
        if (data.tag === "weekdays") {
            mouseClick(findChild(dialog.footer, "missedBehaviorCancel"))
            tryCompare(dialog, "opened", false)
            compare(chosen.count, 0, "Cancel keeps the stored 2")
            return
        }
        mouseClick(findChild(dialog.contentItem, "missedBehavior_1"))
        mouseClick(save)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], 1)
    }
    Component { id: signalSpy; SignalSpy {} }

    function test_daySheetByWidth_data() {
        return [
            { tag: "800", width: 800, bottom: true },
            { tag: "1199", width: 1199, bottom: true },
            { tag: "1200", width: 1200, bottom: false },
            { tag: "1600", width: 1600, bottom: false },
        ]
    }
    function test_daySheetByWidth(data) {
        testCase.Window.window.width = data.width
        testCase.width = data.width
        tryCompare(testCase.Window.window, "width", data.width)
        for (const frame of ["personal", "editor"]) {
            const page = openPage({ editor: frame === "editor", isResult: frame === "personal" })
            waitForRendering(page)
            saveShot("schedule-" + frame + "-" + data.width)
            fixture.openDay(page.model, 1)
            const sheet = findChild(page, "dayPreviewSheet")
            tryCompare(sheet, "opened", true)
            compare(sheet.bottomSheet, data.bottom)
            if (data.bottom)
                compare(sheet.height, sheet.parent.height * 0.4)
            else
                compare(sheet.width, 450)
            const scheduleRoutine = findChild(sheet.contentItem, "scheduleRoutine")
            compare(scheduleRoutine.visible, frame === "editor", "only a coach's schedule offers a routine for a rest day")
            wait(300)
            saveShot("schedule-" + frame + "-sheet-" + data.width)
            mouseClick(findChild(sheet.contentItem, "closeDayPreview"))
            // A closed sheet is let go with the page's preview; the next day makes it again.
            tryVerify(() => findChild(page, "dayPreviewSheet") === null)
            compare(page.model.preview, null)
            page.destroy()
        }
        testCase.Window.window.width = 1280
        testCase.width = 1280
    }
}
