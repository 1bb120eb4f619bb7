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

    function test_aChoiceListCoversTheRowsBelowAndTheNextRowOpensAtOnce() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.settingsPage(false) })
        const language = findChild(findChild(page, "languageRow"), "choice")
        const weight = findChild(findChild(page, "weightUnitRow"), "choice")
        mouseClick(language)
        tryCompare(language.popup, "opened", true)
        // The language list opens over the weight row's value: the list's surface hides it.
        const kg = weight.mapToItem(testCase, weight.width / 2, weight.height / 2)
        const seen = grabImage(testCase).pixel(kg.x, kg.y)
        verify(Qt.colorEqual(seen, language.popup.background.color), "the weight row shows through: " + seen)
        // The entry chosen closes the list, and the click right after opens the weight row's own.
        mouseClick(language.popup.contentItem.itemAtIndex(0))
        mouseClick(weight)
        verify(weight.popup.opened || weight.popup.visible, "the click reached the weight row")
        keyClick(Qt.Key_Escape)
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
