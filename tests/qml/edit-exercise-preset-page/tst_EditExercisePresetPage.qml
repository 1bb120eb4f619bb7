import QtQuick
import QtTest
import Movara.Shared
import Movara.PresetListPage
import Movara.EditPresetPage
import Movara.Testing

TestCase {
    id: testCase
    name: "EditExercisePresetPage"
    when: windowShown
    visible: true
    width: 900
    height: 800

    PresetEditorFixture { id: fixture }

    Component { id: editorPage; EditExercisePresetPage { width: 900; height: 800 } }
    Component { id: libraryPage; ExercisePresetListPage { width: 900; height: 800 } }

    function init() {
        fixture.reset()
    }

    function openEditor(id) {
        var page = createTemporaryObject(editorPage, testCase, { model: fixture.editor(id || "") })
        tryCompare(page.model, "isLoading", false)
        return page
    }

    function typeName(page, text) {
        findChild(findChild(page, "nameInput"), "textField").text = text
    }

    function test_aCreatedPresetAppearsInTheExerciseLibrary() {
        var page = openEditor()
        typeName(page, "Ring Dip")
        compare(page.model.name, "Ring Dip")
        mouseClick(findChild(page, "doneButton"))
        tryCompare(fixture, "done", ["closed"])
        compare(fixture.storedNames(), ["Ring Dip"])
        var library = createTemporaryObject(libraryPage, testCase, { model: fixture.library() })
        tryCompare(library.model, "isLoading", false)
        tryVerify(() => findChild(library, "presetRow_" + page.model.presetId) !== null)
    }

    function test_anEmptyNameIsRefusedWithItsMessage() {
        var page = openEditor()
        mouseClick(findChild(page, "doneButton"))
        compare(page.model.nameError, "Name is required")
        compare(fixture.done, [])
        compare(fixture.storedNames(), [])
    }

    function test_discardingOnLeaveKeepsTheStore() {
        fixture.seed("p1", "Ring Row")
        var page = openEditor("p1")
        mouseClick(findChild(page, "backButton"))
        compare(fixture.done, ["closed"])
        fixture.clear()
        typeName(page, "Ring Row Wide")
        fixture.unsavedAnswer = false
        mouseClick(findChild(page, "backButton"))
        tryCompare(fixture, "done", ["asked", "closed"])
        compare(fixture.storedNames(), ["Ring Row"])
    }

    function test_staticHidesPushing() {
        var page = openEditor()
        var pushing = findChild(page, "configNarrow")
        verify(findChild(pushing, "isPushingInput").visible)
        mouseClick(findChild(findChild(pushing, "isStaticInput"), "checkboxField"))
        tryCompare(findChild(pushing, "isPushingInput"), "visible", false)
        compare(page.model.config.isStatic, true)
    }

    function test_theEquipmentDialogTicksIntoTheChips() {
        var page = openEditor()
        mouseClick(findChild(page, "infoHeader"))
        tryCompare(findChild(page, "infoContent"), "visible", true)
        var edit = findChild(page, "editEquipment")
        edit.clicked()
        var dialog = findChild(page, "equipmentDialog")
        tryCompare(dialog, "visible", true)
        var tile = null
        tryVerify(() => (tile = findChild(dialog.contentItem, "equipmentTile_Dumbbells")) !== null)
        tile.clicked()
        compare(page.model.info.equipment.selectedCountText, "1 equipment selected")
        findChild(dialog.contentItem, "equipmentDone").clicked()
        tryCompare(dialog, "visible", false)
        tryVerify(() => findChild(page, "equipmentChip_Dumbbells") !== null)
    }

    function test_theAvailabilityBlockFollowsTheUserDocument() {
        fixture.coach = false
        var page = openEditor()
        compare(findChild(page, "availability").visible, false)
        fixture.coach = true
        var coachPage = openEditor()
        compare(findChild(coachPage, "availability").visible, true)
    }
}
