import QtQuick
import QtTest
import Movara.Shared
import Movara.CreateRoutinePage
import Movara.Testing

// The routine editor over the gallery's store: the done button reaches the form's validators and their
// texts reach the fields; below 1200 pixels the two halves are tabs, from 1200 on a 400-pixel general
// column stands beside the exercises.
TestCase {
    id: testCase
    name: "CreateRoutinePage"
    when: windowShown
    visible: true
    width: 1400
    height: 800

    Component {
        id: pageComponent
        Item {
            property alias page: page
            property alias gallery: gallery
            width: 800
            height: 800
            CreateRoutinePageGalleryState { id: gallery }
            CreateRoutinePage { id: page; anchors.fill: parent; model: gallery.newRoutine() }
            DialogLayer { anchors.fill: parent; stack: gallery.dialogs }
        }
    }

    AssistantFixture { id: assistants }

    // The page lays itself out on the first frame; clicks before that land on buttons without a size.
    function shownPage(properties) {
        const root = createTemporaryObject(pageComponent, testCase, properties || {})
        waitForRendering(root)
        return root
    }

    function typeInto(field, text) {
        const input = findChild(field, "textField")
        mouseClick(input)
        input.selectAll()
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_roundsThatAreNoNumber() {
        const root = shownPage()
        const page = root.page
        typeInto(findChild(page, "nameField"), "Legs")
        const rounds = findChild(page, "roundsField")
        verify(!rounds.visible)
        page.model.form.setWorkoutType("CIRCUIT")
        tryVerify(() => rounds.visible)
        typeInto(rounds, "abc")
        compare(page.model.form.roundsText, "abc")
        mouseClick(findChild(page, "doneButton"))
        tryCompare(rounds, "errorText", "Not a valid number")
        verify(findChild(rounds, "errorText").visible)
        compare(root.gallery.closed, 0)
    }

    function test_anEmptyNameIsRequired() {
        const root = shownPage()
        const name = findChild(root.page, "nameField")
        mouseClick(findChild(root.page, "doneButton"))
        tryCompare(name, "errorText", "Name is required")
        typeInto(name, "Legs")
        tryCompare(name, "errorText", "")
        compare(root.gallery.closed, 0)
    }

    function test_layout_data() {
        return [{ tag: "narrow", width: 1199, tabs: true, column: 1199, exercisesShown: false },
                { tag: "wide", width: 1200, tabs: false, column: 400, exercisesShown: true }]
    }

    function test_layout(data) {
        const root = shownPage({ width: data.width })
        const page = root.page
        compare(findChild(page, "tabBar").visible, data.tabs)
        compare(findChild(page, "generalColumn").width, data.column)
        compare(findChild(page, "exerciseTab").visible, data.exercisesShown)
        if (data.tabs) {
            mouseClick(findChild(page, "exercisesTab"))
            tryCompare(page.model, "currentTab", 1)
            verify(findChild(page, "exerciseTab").visible)
            verify(!findChild(page, "generalColumn").visible)
        }
    }

    function test_theRoutineAssistantFloatsBesideTheAddButton() {
        assistants.installButtons("coach", true)
        const page = shownPage({ width: 1280 }).page
        const assistant = findChild(page, "assistantButton")
        tryCompare(assistant, "visible", true)
        compare(assistant.instanceId, "routine-assistant")
        compare(assistant.bottomOffset, 50)
        const fab = findChild(assistant, "assistantFab")
        const add = findChild(page, "addExercise")
        const fabAt = fab.mapToItem(page, 0, 0)
        const addAt = add.mapToItem(page, 0, 0)
        verify(addAt.x + add.width <= fabAt.x, "the add button stands left of the assistant's")
        // Without the assistant the add button takes the corner again.
        assistants.installButtons("none", true)
        tryCompare(assistant, "visible", false)
        tryVerify(() => add.mapToItem(page, 0, 0).x === page.width - Theme.spacing.l - add.width)
    }
}
