import QtQuick
import QtTest
import Movara.AppSettingsPage
import Movara.Testing

// The settings page's wiring: the stored values show, switches store at once, rows follow the account.
TestCase {
    id: testCase
    name: "AppSettingsPage"
    when: windowShown
    visible: true
    width: 800
    height: 900

    ProfileFixture { id: fixture }

    Component {
        id: pageComponent
        AppSettingsPage {
            width: testCase.width
            height: testCase.height
        }
    }

    // A choice whose entries change with the language, as the language row's do once a language is chosen.
    Component {
        id: choiceComponent
        Item {
            property var names: ["Auto", "German", "English"]
            property int index: 0
            property alias row: row
            SettingsChoiceRow {
                id: row
                width: 400
                label: "Language"
                options: parent.names
                currentIndex: parent.index
            }
        }
    }

    function cleanup() {
        fixture.clear()
    }

    function test_aFreshInstallShowsTheDefaults() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.settingsPage(false) })
        compare(findChild(findChild(page, "languageRow"), "choice").currentText, "Auto")
        compare(findChild(findChild(page, "weightUnitRow"), "choice").currentText, "kg")
        compare(findChild(findChild(page, "themeRow"), "choice").currentText, "System")
        verify(!findChild(findChild(page, "dataSaveModeRow"), "switch").checked)
        verify(!findChild(findChild(page, "workoutReminderRow"), "switch").checked)
        verify(findChild(findChild(page, "unfinishedWorkoutReminderRow"), "switch").checked)
        verify(!findChild(page, "developerRows").visible)
        verify(findChild(page, "deleteAccountButton").visible)
    }

    function test_aChoiceStaysOnItsEntryWhenTheEntriesChange() {
        const host = createTemporaryObject(choiceComponent, testCase)
        const box = findChild(host.row, "choice")
        // The row's index may change before or after its entries do: the box shows the row's entry either way.
        host.index = 1
        host.names = ["Automatisch", "Deutsch", "Englisch"]
        compare(box.currentIndex, 1)
        compare(box.currentText, "Deutsch")
        host.names = ["Auto", "German", "English"]
        host.index = 2
        compare(box.currentText, "English")
    }

    function test_switchesStoreAtOnce() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.settingsPage(false) })
        const reminder = findChild(findChild(page, "workoutReminderRow"), "switch")
        mouseClick(reminder)
        verify(fixture.preference("ENABLE_WORKOUT_REMINDER"))
        compare(fixture.done, ["scheduleReminders"])
        mouseClick(findChild(findChild(page, "dataSaveModeRow"), "switch"))
        verify(fixture.preference("DATA_SAVE_MODE"))
    }

    function test_administratorsSeeTheDeveloperRows() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.settingsPage(true) })
        verify(findChild(page, "developerRows").visible)
        mouseClick(findChild(page, "mlCaptureRow"))
        mouseClick(findChild(page, "deleteAccountButton"))
        compare(fixture.done, ["mlCapture", "confirmDelete"])
    }
}
