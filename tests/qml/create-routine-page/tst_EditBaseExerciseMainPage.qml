import QtQuick
import QtTest
import Movara.Shared
import Movara.CreateRoutinePage

// The base exercise editor opened from the sample list: Enter saves from whichever field holds the focus,
// as the check mark does, and the list shows what was saved.
TestCase {
    id: testCase
    name: "EditBaseExerciseMainPage"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component {
        id: pageComponent
        Item {
            property alias fixture: fixture
            width: 800
            height: 900
            ExerciseEditorsGalleryState { id: fixture; windowWidth: 800 }
            DialogLayer { anchors.fill: parent; stack: fixture.dialogs }
        }
    }

    // The editor is the body of the dialog layer's popup, not a child of the page.
    function editorOf(page) {
        return findChild(page, "kitDialogHost").dialog.contentItem
    }

    function openEditor() {
        const page = createTemporaryObject(pageComponent, testCase)
        waitForRendering(page)
        page.fixture.openBaseEditor()
        tryCompare(page.fixture.dialogs, "count", 1)
        let editor = null
        tryVerify(() => (editor = findChild(editorOf(page), "requiredInput")) !== null)
        waitForRendering(editor)
        return page
    }

    function fieldOf(page, name) {
        const holder = findChild(editorOf(page), name)
        verify(holder, name)
        const field = findChild(holder, "textField")
        verify(field, name + " text field")
        return field
    }

    function test_enterSaves_data() {
        return [
            {tag: "name", field: "exerciseName", key: Qt.Key_Return},
            {tag: "sets", field: "setsField", key: Qt.Key_Return},
            {tag: "keypad enter in the coach's note", field: "coachInstructionField", key: Qt.Key_Enter},
        ]
    }

    function test_enterSaves(data) {
        const page = openEditor()
        const name = fieldOf(page, "exerciseName")
        name.forceActiveFocus()
        name.selectAll()
        keyClick("R")
        keyClick("o")
        keyClick("w")
        tryCompare(name, "text", "Row")
        const field = fieldOf(page, data.field)
        field.forceActiveFocus()
        verify(field.activeFocus)
        keyClick(data.key)
        tryCompare(page.fixture.dialogs, "count", 0)
        compare(page.fixture.listText.split(",")[0], "Row")
    }

    function test_enterWithAnEmptyNameStaysOnThePage() {
        const page = openEditor()
        const name = fieldOf(page, "exerciseName")
        name.forceActiveFocus()
        name.selectAll()
        keyClick(Qt.Key_Backspace)
        tryCompare(name, "text", "")
        keyClick(Qt.Key_Return)
        wait(50)
        compare(page.fixture.dialogs.count, 1)
        verify(page.fixture.listText.startsWith("Bench Press,"))
    }
}
