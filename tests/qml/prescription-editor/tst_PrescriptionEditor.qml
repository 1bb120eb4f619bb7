import QtQuick
import QtTest
import Movara.Shared
import Movara.PrescriptionEditor
import Movara.Testing

TestCase {
    id: testCase
    name: "PrescriptionEditor"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    PrescriptionEditorFixture { id: fixture }

    Component { id: pageComponent; EditPrescriptionPage { width: 1000; height: 800 } }
    Component { id: selectorComponent; PrescriptionSelector { width: 600 } }
    Component { id: formComponent; EditPrescriptionNewComponent { width: 800 } }

    function init() {
        fixture.clear()
    }

    function test_theCheckMarkHandsBackTheEditedPrescriptionAndBackNothing() {
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.page("Push Day") })
        var name = findChild(findChild(page, "nameField"), "textField")
        name.selectAll()
        keyClick(Qt.Key_Delete)
        name.forceActiveFocus()
        keyClick("H")
        mouseClick(findChild(page, "savePrescription"))
        compare(fixture.done, ["returned H"])

        var other = createTemporaryObject(pageComponent, testCase, { model: fixture.page("Pull Day") })
        mouseClick(findChild(other, "backButton"))
        compare(fixture.done, ["returned H", "returned nothing"])
    }

    function test_anEmptyNameKeepsThePageOpenWithItsMessage() {
        var page = createTemporaryObject(pageComponent, testCase, { model: fixture.page("") })
        mouseClick(findChild(page, "savePrescription"))
        compare(fixture.done, [])
        compare(page.model.nameError, "Prescription name is required")
    }

    function test_search_data() {
        return [
            { tag: "unnamed", query: "unnamed", titles: ["Unnamed Prescription"] },
            { tag: "case", query: "PUSH", titles: ["push day"] },
            { tag: "one blank", query: " ", titles: ["push day", "Leg Day", "Unnamed Prescription"] },
            { tag: "nothing", query: "zz", titles: [] },
        ]
    }

    function test_search(data) {
        var selector = createTemporaryObject(selectorComponent, testCase, { model: fixture.selector(["push day", "Leg Day", "Strength", ""]) })
        mouseClick(findChild(selector, "selectorField"))
        tryCompare(selector.model, "dialogOpen", true)
        var field = findChild(selector, "searchField")
        field.forceActiveFocus()
        for (var c of data.query)
            keyClick(c === " " ? Qt.Key_Space : c)
        tryCompare(selector.model.search, "query", data.query.toLowerCase())
        var titles = []
        for (var i = 0; i < selector.model.search.rowCount(); ++i)
            titles.push(selector.model.search.data(selector.model.search.index(i, 0), 257))
        compare(titles, data.titles)
        compare(selector.model.search.showNoResults, data.titles.length === 0)
    }

    function test_choosingAppliesAndNoPresetOnlyRenamesTheField() {
        var selector = createTemporaryObject(selectorComponent, testCase, { model: fixture.selector(["Heavy"]) })
        compare(findChild(selector, "selectorText").text, "Select a prescription to apply")
        mouseClick(findChild(selector, "selectorField"))
        var list = findChild(selector, "searchResults")
        var tile
        tryCompare(findChild(selector, "prescriptionSearchDialog"), "opened", true)
        tryVerify(() => (tile = list.itemAtIndex(0)) !== null && tile.visible)
        compare(tile.objectName, "prescriptionTile_0")
        mouseClick(tile)
        compare(fixture.done, ["applied Heavy"])
        tryCompare(findChild(selector, "selectorText"), "text", "Heavy")
        tryCompare(findChild(selector, "prescriptionSearchDialog"), "visible", false)

        mouseClick(findChild(selector, "selectorField"))
        tryCompare(findChild(selector, "prescriptionSearchDialog"), "opened", true)
        var none
        tryVerify(() => list.headerItem !== null && (none = findChild(list.headerItem, "noPrescriptionTile")) !== null && none.visible)
        mouseClick(none)
        tryCompare(findChild(selector, "selectorText"), "text", "No prescription preset")
        compare(fixture.done, ["applied Heavy"])
    }

    function test_aNewPrescriptionIsSavedAndAppliedButTheFieldKeepsItsText() {
        var selector = createTemporaryObject(selectorComponent, testCase, { model: fixture.selector([]) })
        mouseClick(findChild(selector, "newPrescription"))
        compare(fixture.done, ["editor"])
        fixture.finishEditor(true)
        tryCompare(fixture, "done", ["editor", "applied Fresh"])
        compare(findChild(selector, "selectorText").text, "Select a prescription to apply")

        mouseClick(findChild(selector, "newPrescription"))
        fixture.finishEditor(false)
        wait(20)
        compare(fixture.done, ["editor", "applied Fresh", "editor"])
    }

    function test_theFormWritesTheExercisesSetsAndShowsTheTable() {
        var form = createTemporaryObject(formComponent, testCase, { model: fixture.exerciseForm() })
        compare(findChild(findChild(form, "setsField"), "textField").text, "4")
        mouseClick(findChild(findChild(form, "setSpecificToggle"), "toggleArea"))
        tryCompare(findChild(form, "setSpecificTable"), "visible", true)
        verify(findChild(form, "set_row_3") !== null)
        compare(findChild(form, "repRangeInput").visible, false)
        mouseClick(findChild(form, "addSet"))
        compare(fixture.exerciseSets(), 5)
        tryVerify(() => findChild(form, "set_row_4") !== null)
        compare(findChild(findChild(form, "set_row_4"), "divider").visible, false)
        compare(findChild(findChild(form, "set_row_3"), "divider").visible, true)
    }
}
