import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.CoachDashboard

TestCase {
    id: testCase
    name: "BulkPresetAiCreationPage"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    Component {
        id: pageComponent
        Item {
            property alias gallery: gallery
            property alias page: page
            anchors.fill: parent
            BulkPresetCreationGalleryState { id: gallery }
            BulkPresetAiCreationPage { id: page; anchors.fill: parent; model: gallery.page }
        }
    }

    function test_emptyStateThenTasksMidRun() {
        const root = createTemporaryObject(pageComponent, testCase)
        const page = root.page
        verify(findChild(page, "bulkPresetEmptyState").visible)
        verify(!findChild(page, "bulkPresetRun").visible, "no run button without tasks")

        root.gallery.showMidRun()
        tryCompare(findChild(page, "bulkPresetCount"), "text", "7 Tasks")
        compare(findChild(page, "bulkPresetCompleted").text, "2 completed")
        verify(findChild(page, "bulkPresetProgress").visible)
        compare(findChild(page, "bulkPresetRun").text, "Processing...")
        verify(!findChild(page, "bulkPresetEmptyState").visible)
    }

    function test_theAddButtonOpensTheDialogAndSaveAddsTheTask() {
        const root = createTemporaryObject(pageComponent, testCase)
        const page = root.page
        mouseClick(findChild(page, "bulkPresetAddFirst"))
        const dialog = findChild(page, "taskDialog")
        verify(dialog)
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "taskDialogTitle").text, "Add New Task")
        mouseClick(findChild(dialog, "taskDialogSave"))
        tryCompare(findChild(dialog, "taskDialogNotice"), "visible", true)
        verify(dialog.opened, "a blank name keeps the dialog open")
        dialog.model.name = "Squat"
        mouseClick(findChild(dialog, "taskDialogSave"))
        tryCompare(findChild(page, "bulkPresetCount"), "text", "1 Task")
        compare(findChild(page, "bulkPresetRun").text, "Run All Tasks")
    }
}
