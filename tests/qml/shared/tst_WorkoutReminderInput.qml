import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The reminder input's wiring: the buttons and status follow the stored time and switch.
TestCase {
    id: testCase
    name: "WorkoutReminderInput"
    when: windowShown
    visible: true
    width: 600
    height: 400

    ProfileFixture { id: fixture }

    Component {
        id: inputComponent
        WorkoutReminderInput { width: testCase.width }
    }

    function test_pickingATimeSwitchesTheReminderOnAndDisablingKeepsIt() {
        const input = createTemporaryObject(inputComponent, testCase, { model: fixture.reminderInput() })
        compare(findChild(input, "pickReminderTimeButton").text, "Set reminder time")
        verify(!findChild(input, "toggleReminderButton").visible)
        compare(findChild(input, "reminderStatus").text, "Timer not set")

        mouseClick(findChild(input, "pickReminderTimeButton"))
        tryCompare(findChild(input, "reminderStatus"), "text", "Timer set for 07:05 is active")
        compare(fixture.reminderTime(), "7:5")
        compare(findChild(input, "pickReminderTimeButton").text, "Change reminder time")

        mouseClick(findChild(input, "toggleReminderButton"))
        compare(findChild(input, "reminderStatus").text, "Timer set for 07:05 is disabled")
        compare(findChild(input, "toggleReminderButton").text, "Enable")
        compare(fixture.done, ["scheduleReminders", "clearReminder"])
    }
}
