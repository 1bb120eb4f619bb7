import QtQuick
import QtTest
import Movara.Shared
import Movara.PresetListPage
import Movara.Testing

TestCase {
    id: testCase
    name: "ExercisePresetListPage"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    PresetListFixture { id: fixture }

    Component { id: libraryPage; ExercisePresetListPage { width: 1000; height: 800 } }

    function init() {
        fixture.clear()
    }

    function open(count, options) {
        var page = createTemporaryObject(libraryPage, testCase, { model: fixture.library(count, options || {}) })
        tryCompare(page.model, "isLoading", false)
        return page
    }

    function test_pagesOfFiftyUntilNoMoreFollow() {
        var page = open(70)
        compare(page.model.rowCount(), 50)
        compare(findChild(page, "presetListAppBar").visible, true)
        findChild(page, "presetList").positionViewAtEnd()
        tryCompare(page.model, "hasMore", false)
        compare(page.model.rowCount(), 70)
    }

    function test_nothingFoundNamesTheSearch() {
        var page = open(3)
        var field = findChild(page, "searchField")
        field.text = "zz top"
        tryCompare(page.model, "showEmpty", true)
        var empty = findChild(page, "noPresetsText")
        tryCompare(empty, "visible", true)
        compare(empty.text, "No exercises found for \"zz top\"")
        compare(findChild(page, "clearFilters").visible, false)
        compare(findChild(page, "tryAdjustingFilters").visible, false)
        field.text = ""
        tryCompare(page.model, "showEmpty", false)
        compare(page.model.rowCount(), 3)
    }

    function test_pickModeHandsBackTheRowAndTheTypedText() {
        var page = open(3, { pick: true })
        findChild(page, "searchField").text = "Preset "
        tryCompare(page.model, "isLoading", false)
        var row
        tryVerify(() => (row = findChild(page, "presetRow_p1")) !== null)
        mouseClick(row)
        compare(fixture.done, ["picked p1|Preset "])
    }

    function test_newExerciseAndTheFilterSheetAreReached() {
        var page = open(2, { hideAppBar: true })
        compare(findChild(page, "presetListAppBar").visible, false)
        mouseClick(findChild(page, "newPreset"))
        compare(fixture.done, ["editor"])
        mouseClick(findChild(page, "filterButton"))
        verify(page.model.filterDialog !== null)
        page.model.filterDialog.toggleNoEquipment()
        page.model.filterDialog.apply()
        tryCompare(page.model, "filterDialog", null)
        compare(page.model.hasActiveFilters, true)
    }
}
