import QtQuick
import QtTest
import Movara.Shared
import Movara.AbilityConfigPage

// The combined configuration list page over a fixture program of three phases: edits made on its cards are
// guarded on leaving and reach the save callback as a copy, while the fixture's own records stay as they were.
TestCase {
    id: testCase
    name: "CombinedAbilityConfigListPage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    Component { id: previewComponent; AbilityConfigListPreview { width: 1280; height: 900 } }

    function openCombined() {
        const preview = createTemporaryObject(previewComponent, testCase)
        mouseClick(findChild(preview, "previewCombined"))
        tryVerify(() => findChild(preview, "combinedAbilityConfigListPage") !== null)
        const page = findChild(preview, "combinedAbilityConfigListPage")
        tryVerify(() => findChild(page, "card_2") !== null && findChild(page, "card_2").height > 200)
        return page
    }

    function test_editsAreGuardedAndSavedAsACopy() {
        const page = openCombined()
        const model = page.model
        compare(findChild(page, "pageTitle").text, "Ability Config")
        const card = findChild(page, "card_2")
        compare(findChild(card, "cardTitle").text, "Vertical Pull")

        // The first phase's volume slider: open its row, then move it.
        const sliderRow = findChild(card, "abilityVolumeSlider")
        mouseClick(findChild(sliderRow, "volumeHeader"))
        const slider = findChild(sliderRow, "totalVolumeSlider")
        tryVerify(() => slider.visible && slider.width > 0)
        const before = slider.value
        // A drag as the slider reports it: a new position, then the move.
        slider.value = slider.to * 0.9
        slider.moved()
        tryVerify(() => slider.value !== before)

        // Leaving asks to discard; a dismissed question keeps the page.
        mouseClick(findChild(page, "back"))
        tryCompare(model.dialogs, "count", 1)
        const host = findChild(page, "kitDialogHost")
        tryCompare(host.dialog, "opened", true)
        model.dialogs.close(host.dialogId, undefined)
        tryCompare(model.dialogs, "count", 0)
        // A press while the closed dialog's popup is still going away would reach that popup.
        tryVerify(() => findChild(page, "kitDialogHost") === null)

        const owner = findChild(testCase, "abilityConfigListPreview")
        compare(owner.preview.saveCount, 0)
        findChild(page, "done").clicked()
        tryCompare(owner.preview, "saveCount", 1)
        const saved = JSON.parse(owner.preview.savedJson)
        compare(saved.length, 3)
        const row = saved[0].categories[0].abilities[1]
        compare(row.key, "verticalPull")
        compare(row.isManualVolume, true)
        verify(owner.preview.fixtureUnchanged, "the fixture's records are not the page's copy")
        tryCompare(owner.preview, "closed", true)
    }

    function test_searchFiltersAndTheStripComesBack() {
        const page = openCombined()
        const model = page.model
        // The menu lists the page's entries; its third switches search mode.
        compare(model.menuEntries[2], "Search")
        model.menu(2)
        tryCompare(model, "searchMode", true)
        const field = findChild(page, "searchField")
        tryCompare(field, "activeFocus", true)
        keyClick("B"); keyClick("e"); keyClick("n")
        tryCompare(findChild(page, "foundText"), "text", "Found 1 matching Movement Patterns")
        findChild(page, "closeSearch").clicked()
        tryCompare(model, "searchMode", false)
        compare(model.query, "")
        verify(findChild(page, "categoryStrip").visible)
        compare(model.items.length, 10)
    }
}
