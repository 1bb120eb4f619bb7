import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards
import Movara.ContentPage
import Movara.Testing

TestCase {
    id: testCase
    name: "PagedListsAndProducts"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    ContentPageFixture { id: fixture }
    ContentCardsFixture { id: cards }

    Component { id: routinePage; RoutineListPage { width: 1000; height: 800 } }
    Component { id: productsPage; ProductsListPage { width: 1000; height: 800 } }
    Component { id: wrapped; Rectangle { objectName: "wrapped"; property var routine; property Component card; width: 100; height: 50 } }

    readonly property var categories: ({
        superCategories: [{ id: 2, name: "Mobility", categories: [{ id: 7, name: "Hips", routineIds: ["a"] }] },
                          { id: 1, name: "Strength", categories: [{ id: 3, name: "Legs", routineIds: ["b", "c"] }] }]
    })

    function routines(n) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push({ id: "r" + i, name: "Routine " + i })
        return list
    }

    function init() {
        fixture.clear()
    }

    function test_relationalFormPagesTheServerList() {
        var page = createTemporaryObject(routinePage, testCase, { model: fixture.pagedRoutineList(routines(25), categories) })
        compare(findChild(page, "documentForm").visible, false)
        var paged = page.model.paged
        tryCompare(paged, "isLoading", false)
        compare(paged.rowCount(), 20)
        compare(paged.hasMore, true)
        var list = findChild(page, "routineList")
        list.positionViewAtEnd()
        tryCompare(paged, "hasMore", false)
        compare(paged.rowCount(), 25)
    }

    // An embedding page (the schedule editor's library) wraps the server list's rows as it wraps the cached ones.
    function test_relationalFormWrapsTheRowsItsOwnerWraps() {
        var model = fixture.pagedRoutineList(routines(3), categories)
        model.routineItemWrapper = routine => routine.id === "r1" ? wrapped : null
        var page = createTemporaryObject(routinePage, testCase, { model: model })
        tryCompare(page.model.paged, "isLoading", false)
        tryVerify(() => findChild(page, "pagedRoutine_r2") !== null)
        verify(findChild(page, "pagedRoutine_r0") !== null)
        verify(findChild(page, "pagedRoutine_r1") === null)
        var wrapper = findChild(page, "wrapped")
        verify(wrapper !== null, "the wrapper stands in place of the card")
        compare(wrapper.routine.id, "r1")
        verify(wrapper.card !== null)
    }

    function test_categoriesTabShowsSectionsByIdAndOpensACategory() {
        var page = createTemporaryObject(routinePage, testCase, {
            model: fixture.pagedRoutineList(routines(3), categories, { startWithCategories: true })
        })
        var list = findChild(page, "categoryList")
        tryCompare(list, "visible", true)
        tryCompare(list, "count", 2)
        var card
        tryVerify(() => (card = findChild(list, "categoryCard")) !== null)
        var names = []
        for (var i = 0; i < list.count; ++i)
            names.push(list.itemAtIndex(i).section.name)
        compare(names, ["Strength", "Mobility"])
        mouseClick(findChild(list.itemAtIndex(0), "categoryCard"))
        compare(fixture.done, ["category Legs"])

        // Typing switches to the workouts tab at once.
        var field = findChild(page, "searchField")
        field.forceActiveFocus()
        keyClick("l")
        compare(page.model.paged.tab, RoutineListDataConnectViewModel.Workouts)
        compare(findChild(page, "routineList").visible, true)
    }

    function test_productsGridShowsOneCardPerProductAndOpensIt() {
        var page = createTemporaryObject(productsPage, testCase, {
            model: fixture.productsList({ rack: { type: "strengthStation", name: "Rack" }, rings: { type: "rings", name: "Rings" } })
        })
        var card
        tryVerify(() => (card = findChild(page, "productCard_rings")) !== null)
        compare(findChild(page, "noProducts").visible, false)
        compare(findChild(card, "productPlaceholder").visible, true)
        mouseClick(card)
        compare(fixture.done, ["product rings"])
    }

    function test_emptyCatalogueSaysSoInEveryLanguage() {
        var page = createTemporaryObject(productsPage, testCase, { model: fixture.productsList({}) })
        tryCompare(findChild(page, "noProducts"), "visible", true)
        compare(findChild(page, "noProducts").text, "Keine Produkte verfügbar")
    }
}
