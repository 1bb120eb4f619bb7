import QtQuick
import QtTest
import Movara.SelectionViews

// The equipment presets of a training place as the gallery shows them (the built-in presets, selected "Gym",
// and a custom "Home Gym" last): taps reach the list, the editor page and the delete question, and the
// editor's refusal of a blank name is shown to the user.
TestCase {
    id: testCase
    name: "EquipmentPresets"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component { id: galleryComponent; EquipmentPresetsGallery {} }

    readonly property int homeGym: 5

    function open() {
        return createTemporaryObject(galleryComponent, testCase)
    }

    function row(gallery, index) {
        const item = findChild(gallery, "presetItem_" + index)
        verify(item !== null, "row " + index)
        return item
    }

    function editor(gallery) {
        let page = null
        tryVerify(() => (page = findChild(gallery, "editEquipmentPresetPage")) !== null)
        return page
    }

    function test_tappingARowSelectsIt() {
        const gallery = open()
        compare(row(gallery, 0).item.selected, true)
        mouseClick(row(gallery, 3), 120, 36)
        tryCompare(row(gallery, 3).item, "selected", true)
        compare(row(gallery, 0).item.selected, false)
    }

    function test_builtInRowsCannotBeDeleted() {
        const gallery = open()
        for (let i = 0; i < testCase.homeGym; ++i)
            compare(findChild(row(gallery, i), "deletePreset").visible, false, "row " + i)
        compare(findChild(row(gallery, testCase.homeGym), "deletePreset").visible, true)
        compare(findChild(row(gallery, testCase.homeGym), "presetSubtitle").text, "3 equipment selected")
    }

    function test_aBlankCustomNameIsRefusedWithAMessage() {
        const gallery = open()
        mouseClick(findChild(row(gallery, testCase.homeGym), "editPreset"))
        const page = editor(gallery)
        compare(findChild(page, "resetPreset").visible, false)
        const field = findChild(page, "presetNameField").field
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Space)
        mouseClick(findChild(page, "savePreset"))
        const snackbar = findChild(gallery, "plainSnackbar")
        tryCompare(snackbar, "visible", true)
        compare(snackbar.message, "Please enter a name for your preset")
        verify(findChild(gallery, "editEquipmentPresetPage") !== null, "the editor stays open")
    }

    function test_resetRestoresABuiltInList_data() {
        return [
            { tag: "rings", index: 3, equipment: ["Gymnastic Rings"] },
            { tag: "noEquipment", index: 4, equipment: [] },
        ]
    }

    function test_resetRestoresABuiltInList(data) {
        const gallery = open()
        mouseClick(findChild(row(gallery, data.index), "editPreset"))
        const page = editor(gallery)
        page.model.toggleEquipment("Dumbbells")
        verify(page.model.selectedEquipment.indexOf("Dumbbells") >= 0)
        mouseClick(findChild(page, "resetPreset"))
        compare(Array.from(page.model.selectedEquipment), data.equipment)
    }

    function test_deleteAsksFirst_data() {
        return [
            { tag: "cancel", button: "cancelDelete", left: 6 },
            { tag: "confirm", button: "confirmDelete", left: 5 },
        ]
    }

    function test_deleteAsksFirst(data) {
        const gallery = open()
        mouseClick(findChild(row(gallery, testCase.homeGym), "deletePreset"))
        const question = findChild(gallery, "deleteQuestion")
        tryCompare(question, "visible", true)
        const text = findChild(gallery, "deleteQuestionText").text
        verify(text.indexOf("Are you sure you want to delete \"Home Gym\"?") >= 0, text)
        mouseClick(findChild(gallery, data.button))
        tryCompare(question, "visible", false)
        compare(findChild(gallery, "presetItems").count, data.left)
    }
}
