import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards
import Movara.ContentPage
import Movara.Testing
import Movara.Texts

TestCase {
    id: testCase
    name: "ContentLists"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    ContentPageFixture { id: fixture }
    ContentCardsFixture { id: cards }

    SignalSpy { id: programSpy; target: ContentCards; signalName: "programRequested" }
    SignalSpy { id: routineSpy; target: ContentCards; signalName: "routineRequested" }

    Component { id: routinePage; RoutineListPage { width: 1000; height: 800 } }
    Component { id: programPage; ProgramListPage { width: 1000; height: 800 } }
    Component { id: filterDialog; FilterOptionsDialog {} }
    Component { id: wrapped; Rectangle { objectName: "wrapped"; property var routine; property Component card; width: 100; height: 50 } }

    readonly property var routines: [
        { id: "legs", name: "Legs", creatorUid: "me", createdAt: 20 },
        { id: "push", name: "Push", availability: "public", createdAt: 10 },
        { id: "other", name: "Other", creatorUid: "coach", availability: "private" }
    ]

    function init() {
        fixture.clear()
        fixture.signedIn = true
        fixture.isCoach = false
        programSpy.clear()
        routineSpy.clear()
        KitServices.isCoachingPlatform = true
    }

    function cleanup() {
        KitServices.isCoachingPlatform = false
    }

    function typeSearch(page, text) {
        var field = findChild(page, "searchField")
        field.forceActiveFocus()
        field.selectAll()
        if (text.length === 0)
            keyClick(Qt.Key_Backspace)
        else
            keyClick(text)
    }

    function test_typingHidesCreateAndClearingShowsIt() {
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.routineList(routines) })
        var add = findChild(page, "addRoutine")
        compare(add.visible, true)
        typeSearch(page, "l")
        compare(page.model.searchQuery, "l")
        compare(add.visible, false)
        // The list follows the key stroke at once.
        compare(page.model.list.rowCount(), 1)
        typeSearch(page, "")
        compare(add.visible, true)
        compare(page.model.list.rowCount(), 2)
    }

    function test_filterButtonFollowsAllowFilterAndAddIsAlwaysThere_data() {
        return [{ tag: "allowed", allow: true }, { tag: "not allowed", allow: false }]
    }
    function test_filterButtonFollowsAllowFilterAndAddIsAlwaysThere(data) {
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.routineList(routines, { allowFilter: data.allow }) })
        compare(findChild(page, "filterButton").visible, data.allow)
        compare(findChild(page, "addButton").visible, true)
    }

    function test_addAsksToSignInWhenSignedOut_data() {
        return [{ tag: "signed in", signedIn: true, done: ["editor"] }, { tag: "signed out", signedIn: false, done: ["not signed in"] }]
    }
    function test_addAsksToSignInWhenSignedOut(data) {
        fixture.signedIn = data.signedIn
        var page = createTemporaryObject(programPage, testCase, { model: fixture.programList([]) })
        mouseClick(findChild(page, "responsiveMainButton"))
        compare(fixture.done, data.done)
    }

    function openFilter(page) {
        mouseClick(findChild(page, "filterButton"))
        var dialog = findChild(page, "filterOptionsDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_filterPageAppliesOnlyOnApply() {
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.routineList(routines) })
        compare(page.model.list.rowCount(), 2)

        var dialog = openFilter(page)
        mouseClick(findChild(dialog.contentItem, "source_public"))
        compare(dialog.model.publicContent, false)
        mouseClick(findChild(dialog.contentItem, "filterBack"))
        tryCompare(dialog, "visible", false)
        // Left without Apply: the list keeps its filter.
        compare(page.model.list.rowCount(), 2)

        dialog = openFilter(page)
        compare(dialog.model.publicContent, true)
        mouseClick(findChild(dialog.contentItem, "source_public"))
        mouseClick(findChild(dialog.contentItem, "source_created"))
        mouseClick(findChild(dialog.contentItem, "filterApply"))
        tryCompare(dialog, "visible", false)
        compare(page.model.list.rowCount(), 0)
        // The header rows stay; the no-content text is only for an empty catalogue.
        compare(findChild(page, "addRoutine").visible, true)
        compare(findChild(page, "noContent").visible, false)

        dialog = openFilter(page)
        mouseClick(findChild(dialog.contentItem, "filterReset"))
        compare(dialog.model.createdByYou, true)
        mouseClick(findChild(dialog.contentItem, "filterApply"))
        tryCompare(dialog, "visible", false)
        compare(page.model.list.rowCount(), 2)
    }

    function test_wrapperThatReturnsNothingKeepsTheCard() {
        var model = fixture.routineList(routines)
        model.routineItemWrapper = routine => routine.id === "legs" ? wrapped : null
        var page = createTemporaryObject(routinePage, testCase, { model: model })
        tryVerify(() => findChild(page, "contentRoutine_push") !== null)
        verify(findChild(page, "contentRoutine_legs") === null)
        var wrapper = findChild(page, "wrapped")
        verify(wrapper !== null)
        compare(wrapper.routine.id, "legs")
        verify(wrapper.card !== null)
    }

    function test_pickerHandsTheRoutineOverInsteadOfOpeningIt_data() {
        return [{ tag: "picker", picker: true, done: ["picked legs"], opened: 0 },
                { tag: "plain", picker: false, done: [], opened: 1 }]
    }
    function test_pickerHandsTheRoutineOverInsteadOfOpeningIt(data) {
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.routineList(routines, { picker: data.picker }) })
        var card
        tryVerify(() => (card = findChild(page, "contentRoutine_legs")) !== null)
        mouseClick(findChild(card, "routineCard"))
        compare(fixture.done, data.done)
        compare(routineSpy.count, data.opened)
    }

    function test_programCardOpensTheProgram() {
        var page = createTemporaryObject(programPage, testCase, {
            model: fixture.programList([{ id: "p1", name: "Strong", availability: "public" },
                                        { id: "p2", name: "Secret", creatorUid: "coach", availability: "private" }])
        })
        var card
        tryVerify(() => (card = findChild(page, "contentProgram_p1")) !== null)
        verify(findChild(page, "contentProgram_p2") === null)
        mouseClick(findChild(card, "programCard"))
        compare(programSpy.count, 1)
        compare(programSpy.signalArguments[0][0].id, "p1")
    }

    function test_coachSeesCoachDetailsOnlyWhereTheListAllowsThem_data() {
        return [
            { tag: "coach, allowed", coach: true, allowed: true, details: true },
            { tag: "coach, not allowed", coach: true, allowed: false, details: false },
            { tag: "client, allowed", coach: false, allowed: true, details: false }
        ]
    }
    function test_coachSeesCoachDetailsOnlyWhereTheListAllowsThem(data) {
        fixture.isCoach = data.coach
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.routineList(routines, { isHomePageAppBar: data.allowed }) })
        var card
        tryVerify(() => (card = findChild(page, "contentRoutine_legs")) !== null)
        compare(card.isCoachView, data.details)
        compare(findChild(card, "routineMenuButton").visible, data.details)
    }

    function test_emptyCatalogueSaysSo() {
        var page = createTemporaryObject(programPage, testCase, { model: fixture.programList([]) })
        compare(findChild(page, "noContent").visible, true)
    }

    function test_aClosedFilterDialogOutlivesALanguageSwitchAndAResize() {
        // Closed, the dialog's lists have no window; the switch renews their rows, and the resize after it laid
        // out the rows that were gone.
        const dialog = createTemporaryObject(filterDialog, testCase)
        const window = testCase.Window.window
        const width = window.width
        Texts.setLocale("de")
        tryCompare(Texts, "locale", "de")
        wait(50)
        window.width = width - 100
        tryCompare(dialog, "width", width - 100)
        dialog.open()
        tryCompare(dialog, "opened", true)
        verify(findChild(dialog.contentItem, "source_created").text.length > 0)
        dialog.close()
        Texts.setLocale("en")
        tryCompare(Texts, "locale", "en")
        window.width = width
    }
}
