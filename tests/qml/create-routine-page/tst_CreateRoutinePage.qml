import QtQuick
import QtTest
import Movara.Shared
import Movara.Texts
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
            // "new", "copy" (another user's routine) or "program" (the user's routine of a personal program).
            property string routine: "new"
            width: 800
            height: 800
            CreateRoutinePageGalleryState { id: gallery }
            CreateRoutinePage {
                id: page
                anchors.fill: parent
                model: routine === "copy" ? gallery.otherUsersRoutine()
                                          : routine === "program" ? gallery.personalProgramRoutine() : gallery.newRoutine()
            }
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

    // A page made before the chosen language's texts arrived (the first page of a start in German) or open
    // during a switch speaks the new language at once.
    function test_theTitleFollowsASwitchOfLanguage() {
        const root = shownPage()
        const title = findChild(root.page, "pageTitle")
        const english = title.text
        Texts.setLocale("de")
        tryCompare(Texts, "locale", "de")
        tryVerify(() => title.text !== english && title.text.length > 0, 3000, title.text)
        Texts.setLocale("en")
        tryCompare(Texts, "locale", "en")
        tryCompare(title, "text", english)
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
        // Fixed, the field says nothing more.
        typeInto(rounds, "4")
        tryCompare(rounds, "errorText", "")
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
        return [{ tag: "narrow", width: 1199, tabs: true, column: 1199, exercisesShown: false, library: false },
                { tag: "wide", width: 1200, tabs: false, column: 400, exercisesShown: true, library: true }]
    }

    function test_layout(data) {
        const root = shownPage({ width: data.width })
        const page = root.page
        compare(findChild(page, "tabBar").visible, data.tabs)
        compare(findChild(page, "generalColumn").width, data.column)
        compare(findChild(page, "exerciseTab").visible, data.exercisesShown)
        // The library stands beside the exercises whenever the page is wide, though the list beside the
        // general column is narrower than that.
        const form = findChild(page, "exerciseForm")
        compare(findChild(form, "libraryPanel").visible, data.library)
        if (data.library) {
            const list = findChild(form, "exerciseDragList")
            verify(list.width > 280)
            verify(list.x + list.width <= findChild(form, "libraryPanel").x)
        }
        if (data.tabs) {
            mouseClick(findChild(page, "exercisesTab"))
            tryCompare(page.model, "currentTab", 1)
            verify(findChild(page, "exerciseTab").visible)
            verify(!findChild(page, "generalColumn").visible)
        }
    }

    function test_hints_data() {
        return [{ tag: "a new routine", routine: "new", copy: false, program: false },
                { tag: "another user's routine", routine: "copy", copy: true, program: false },
                { tag: "a routine of the user's personal program", routine: "program", copy: false, program: true }]
    }

    // A save of someone else's routine makes the user's own copy, and a program's routine changes the program
    // for this user alone: the page says so before the save.
    function test_hints(data) {
        const root = shownPage({ routine: data.routine })
        const copy = findChild(root.page, "copyHint")
        const program = findChild(root.page, "personalProgramHint")
        compare(copy.visible, data.copy)
        compare(program.visible, data.program)
    }

    // "Open Preview" shows the routine as the user has it on the page, unsaved, and leaves the page open.
    function test_openPreviewShowsTheUnsavedRoutine() {
        const root = shownPage({ routine: "copy" })
        const page = root.page
        typeInto(findChild(page, "nameField"), "Upper Body Light")
        tryCompare(page.model.form, "name", "Upper Body Light")
        mouseClick(findChild(page, "menuButton"))
        let action = null
        tryVerify(() => (action = findChild(page, "previewAction")) !== null && action.visible && action.height > 0)
        waitForRendering(action)
        mouseClick(action)
        tryCompare(root.gallery, "previewedName", "Upper Body Light")
        compare(root.gallery.closed, 0)
    }

    // A new routine has no menu: nothing to preview, copy or delete yet.
    function test_aNewRoutineHasNoMenu() {
        const root = shownPage()
        verify(!findChild(root.page, "menuButton").visible)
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
        // Without the assistant the add button takes its place.
        assistants.installButtons("none", true)
        tryCompare(assistant, "visible", false)
        tryVerify(() => add.mapToItem(page, 0, 0).x === addAt.x + fab.width + Theme.spacing.m)
    }
}
