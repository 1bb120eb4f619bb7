import QtQuick
import QtTest
import Movara.Shared
import Movara.ManageSchedulePage
import Movara.Testing

// The personal program's quick settings bar: the duration sheet applies its choice only on Done, which makes
// the program again with the chosen duration, and the reminder pill switches the reminder on at the picked
// time and off again.
TestCase {
    id: testCase
    name: "QuickProgramSettings"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    DialogStack { id: stack }
    SchedulePageFixture { id: fixture; stack: stack }
    Component { id: pageComponent; SchedulePage {} }
    DialogLayer { anchors.fill: parent; stack: stack; z: 10 }

    function openPage() {
        const model = fixture.open({ questionnaire: true, isResult: false })
        return createTemporaryObject(pageComponent, testCase, { model: model, width: testCase.width, height: testCase.height })
    }

    function labelOf(button) {
        return button.label
    }

    function test_durationSheetAppliesOnlyOnDone() {
        const page = openPage()
        const durationButton = findChild(page, "quickDurationButton")
        tryVerify(() => durationButton.visible)
        compare(labelOf(durationButton), "Recommended Duration")

        // Cancel: nothing is made again.
        mouseClick(durationButton)
        const sheet = findChild(page, "quickDurationSheet")
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(sheet.contentItem, "quickDurationOption_2"))
        tryCompare(findChild(sheet.contentItem, "quickDurationOption_2"), "checked", true)
        mouseClick(findChild(sheet.contentItem, "quickDurationCancel"))
        tryCompare(sheet, "visible", false)
        compare(fixture.calls.filter(call => call.startsWith("generate")), [])
        compare(labelOf(durationButton), "Recommended Duration")

        // "~45 min." and Done: the generator gets duration 1 of a chosen length, and the bar follows.
        mouseClick(durationButton)
        tryCompare(sheet, "opened", true)
        // No "specifyDuration" and no "duration": the bar reads the recommendation, the sheet preselects 30 minutes.
        tryCompare(findChild(sheet.contentItem, "quickDurationOption_1"), "checked", true)
        mouseClick(findChild(sheet.contentItem, "quickDurationOption_2"))
        mouseClick(findChild(sheet.contentItem, "quickDurationDone"))
        tryCompare(sheet, "opened", false)
        tryVerify(() => fixture.calls.indexOf("generate specifyDuration 0 duration 1") >= 0, 5000, fixture.calls.join("; "))
        tryCompare(durationButton, "label", "~45 min")
    }

    // The training days and split pill once opened a box naming what was still to come.
    function test_scheduleSheetAsksTheDaysAndSplitAndAppliesOnDone() {
        const page = openPage()
        const scheduleButton = findChild(page, "quickScheduleButton")
        tryVerify(() => scheduleButton.visible)
        const generated = () => fixture.calls.filter(call => call.startsWith("generate")).length
        const before = generated()

        mouseClick(scheduleButton)
        const sheet = findChild(page, "quickScheduleSheet")
        tryCompare(sheet, "opened", true)
        tryVerify(() => findChild(sheet.contentItem, "weekdayQuestion") !== null)
        verify(findChild(sheet.contentItem, "splitPreference") !== null)
        mouseClick(findChild(sheet.contentItem, "quickScheduleCancel"))
        tryCompare(sheet, "visible", false)
        compare(generated(), before, "Cancel makes nothing")

        mouseClick(scheduleButton)
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(sheet.contentItem, "quickScheduleDone"))
        tryCompare(sheet, "opened", false)
        tryVerify(() => generated() === before + 1, 5000, fixture.calls.join("; "))
    }

    function test_reminderPillSwitchesOnAtThePickedTimeAndOff() {
        const page = openPage()
        const reminder = findChild(page, "quickReminderButton")
        tryVerify(() => reminder.visible)
        compare(reminder.label, "Set Workout Reminder Notification")
        compare(reminder.iconName, "alarm")

        mouseClick(reminder)
        tryCompare(reminder, "label", "07:05")
        compare(reminder.iconName, "alarm_on")
        compare(fixture.reminderPreferences(), { ENABLE_WORKOUT_REMINDER: "true", WORKOUT_REMINDER_TIME: "7:5" })
        verify(fixture.calls.indexOf("scheduleReminder") >= 0)
        verify(fixture.calls.indexOf("snackbar Workout reminder notifications enabled") >= 0)

        mouseClick(reminder)
        tryCompare(reminder, "label", "Set Workout Reminder Notification")
        compare(fixture.reminderPreferences(), { ENABLE_WORKOUT_REMINDER: "false" })
        verify(fixture.calls.indexOf("clearReminder") >= 0)
        verify(fixture.calls.indexOf("snackbar Workout reminder disabled") >= 0)
    }
}
