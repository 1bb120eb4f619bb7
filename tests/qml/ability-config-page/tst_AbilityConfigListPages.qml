import QtQuick
import QtTest
import Movara.Shared
import Movara.AbilityConfigPage
import Movara.Testing

// The configuration list pages over the fixture: edits made on the combined page's cards are guarded on
// leaving and reach the save callback as a copy, while the fixture's own records stay as they were; on the
// program page each ability card chooses its exercises per phase key behind a collapsible section that keeps
// its rows while closed.
TestCase {
    id: testCase
    name: "AbilityConfigListPages"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    ListFixture { id: lists }
    // A test that starts a screen reader leaves none running for the next.
    function cleanup() {
        lists.setScreenReaderActive(false)
    }

    // The card that a row of the page's list shows, once the list has made it.
    function cardAt(page, row) {
        return findChild(page, "configList").itemAtIndex(row)
    }

    Component { id: previewComponent; AbilityConfigListPreview { width: 1280; height: 900 } }
    Component { id: shortPreviewComponent; AbilityConfigListPreview { width: 1280; height: 520 } }

    function openCombined() {
        const preview = createTemporaryObject(previewComponent, testCase)
        mouseClick(findChild(preview, "previewCombined"))
        tryVerify(() => findChild(preview, "combinedAbilityConfigListPage") !== null)
        const page = findChild(preview, "combinedAbilityConfigListPage")
        tryVerify(() => cardAt(page, 2) !== null && cardAt(page, 2).height > 200)
        return page
    }

    // Scrolls the page's list until the item stands in its upper half, or wholly in view where the list
    // ends before it can go that high, and lets the list come to rest.
    function bringIntoView(page, item) {
        const list = findChild(page, "configList")
        list.contentY += item.mapToItem(list, 0, 0).y - 100
        list.returnToBounds()
        tryVerify(() => !list.moving && !list.flicking)
        tryVerify(() => {
            const y = item.mapToItem(list, 0, 0).y
            return y >= 0 && (y < list.height / 2 || (list.atYEnd && y + item.height <= list.height))
        })
    }

    function test_editsAreGuardedAndSavedAsACopy() {
        const page = openCombined()
        const model = page.model
        compare(findChild(page, "pageTitle").text, "Ability Config")
        const card = cardAt(page, 2)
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

        // The first phase's prescription: open its form, then one rest step up (01:30 -> 01:40).
        const prescription = findChild(card, "combinedPrescriptionForm")
        const header = findChild(prescription, "prescriptionHeader")
        bringIntoView(page, header)
        mouseClick(header)
        const pills = findChild(prescription, "abilityPrescriptionConfig")
        const restUp = pills.partRect("restUp")
        // The form opens over 300 ms; the step is tapped once the opened part holds it.
        tryVerify(() => {
            const top = pills.mapToItem(prescription, restUp.x, restUp.y).y
            return prescription.model.expanded && top >= header.height && top + restUp.height <= prescription.height
        })
        bringIntoView(page, pills)
        mouseClick(pills, restUp.x + restUp.width / 2, restUp.y + restUp.height / 2)
        tryCompare(pills, "restText", "01:40")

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
        compare(row.prescription.rest, 100)
        compare(saved[1].categories[0].abilities[1].prescription.rest, 90, "only the first phase's prescription changed")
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

    // A tap on a tile of the strip brings its category up the list, and the strip marks it; a screen reader
    // finds each tile's title and detail as texts of their own.
    function test_aTileShowsItsCategoryAndIsRead() {
        const page = openProgram()
        const model = page.model
        const tiles = findChild(page, "categoryTiles")
        verify(model.categories.length > 1)
        compare(model.currentCategory, 0)
        compare(findChild(page, "categoryTile1"), null, "no texts for a screen reader while none reads")
        tryCompare(tiles.placedTiles, "length", model.categories.length)
        const second = tiles.placedTiles[1].box
        mouseClick(tiles, second.x + second.width / 2, second.height / 2)
        tryCompare(model, "currentCategory", 1)
        compare(tiles.currentIndex, 1)

        lists.setScreenReaderActive(true)
        tryVerify(() => findChild(page, "categoryTile1") !== null)
        const tile = findChild(page, "categoryTile1")
        compare(tile.x, second.x)
        const texts = tile.children
        compare(texts.length, 2)
        compare(texts[0].Accessible.role, Accessible.StaticText)
        compare(texts[0].Accessible.name, model.categories[1].title)
        compare(texts[1].Accessible.name, model.categories[1].detail)
        verify(texts[1].y >= texts[0].y + texts[0].height, "the detail is read under the title")
    }

    // The bar's menu button opens the page's menu, entry by entry, and an entry reaches the page.
    function test_menuButtonOpensThePageMenu() {
        const page = openProgram()
        const model = page.model
        const button = findChild(page, "menu")
        verify(button.visible)
        mouseClick(button)
        let menu = null
        tryVerify(() => (menu = findChild(page, "pageMenu")) !== null && menu.opened)
        compare(menu.count, model.menuEntries.length)
        const search = menu.itemAt(2)
        compare(search.text, model.menuEntries[2])
        mouseClick(search)
        tryCompare(model, "searchMode", true)
        tryCompare(menu, "opened", false)
    }

    function openProgram() {
        const preview = createTemporaryObject(previewComponent, testCase)
        mouseClick(findChild(preview, "previewProgram"))
        tryVerify(() => findChild(preview, "programConfigListPage") !== null)
        return findChild(preview, "programConfigListPage")
    }

    function pullCard(page) {
        let card = null
        tryVerify(() => {
            for (let i = 0; i < 12 && !card; ++i) {
                const candidate = cardAt(page, i)
                if (candidate && findChild(candidate, "cardTitle") && findChild(candidate, "cardTitle").text === "Vertical Pull")
                    card = candidate
            }
            if (!card)
                findChild(page, "configList").flick(0, -2000)
            return card !== null
        }, 5000)
        return card
    }

    // Typing keeps the cards of the rows that still pass, so a key remakes only the cards that come; each new
    // query shows the list from its top, as before it was filtered.
    function test_aQueryKeepsTheCardsThatStayAndShowsTheTop() {
        const page = openProgram()
        const model = page.model
        const list = findChild(page, "configList")
        tryVerify(() => cardAt(page, 0) !== null)
        const first = cardAt(page, 0)
        const title = findChild(first, "cardTitle").text
        verify(first.card.isCategory, "the list starts with a category")
        const all = model.items.length
        model.setQuery(title.toLowerCase())
        verify(model.items.length > 0 && model.items.length < all, "the query lets some of the rows pass")
        tryCompare(list, "count", model.items.length)
        compare(cardAt(page, 0), first, "the category's card stays")
        model.setQuery("")
        tryCompare(list, "count", model.items.length)
        compare(cardAt(page, 0), first, "clearing the query keeps it too")

        model.setQuery("squat")
        tryCompare(list, "count", model.items.length)
        verify(list.atYBeginning, "from the top, the rows that stay move up to it as the first rows go")
        model.setQuery("")
        tryCompare(list, "count", model.items.length)
        list.contentY = 900
        tryVerify(() => !list.atYBeginning)
        model.setQuery(title.toLowerCase())
        tryVerify(() => list.atYBeginning, 2000, "a new query shows the list's top")
    }

    // A query shows its ability in the view of a leaving ability card of the same sections: the view is not
    // made again, and its sections and their controls now reach the shown ability's editors.
    function test_aQueryShowsItsAbilityInTheViewOfOneThatLeaves() {
        const page = openProgram()
        const list = findChild(page, "configList")
        const view = pullCard(page)
        const before = view.card
        page.model.setQuery("squat")
        tryCompare(list, "count", 1)
        tryCompare(cardAt(page, 0), "card", page.model.items[0])
        compare(cardAt(page, 0), view, "the leaving card's view shows the coming one")
        verify(view.card !== before)
        compare(findChild(view, "cardTitle").text, "Squat")
        const section = findChild(view, "exerciseSelection")
        compare(section.model, view.card.exerciseSelections[0])
        bringIntoView(page, findChild(section, "programOptions").itemAt(0))
        tryVerify(() => findChild(section, "programOption_0").built, 2000, "the first row is made once it shows")
        compare(findChild(section, "programOption_0").name, view.card.exerciseSelections[0].selection.rows[0].name)
        const opened = section.model.expanded
        const header = findChild(section, "exerciseSelectionHeader")
        bringIntoView(page, header)
        mouseClick(header)
        compare(section.model.expanded, !opened, "the header's tap reaches the shown ability's section")
        compare(before.exerciseSelections[0].expanded, opened, "and not the one that left")
    }

    // A section header's help button is made where it is first used: reached by the keys it takes the focus
    // and Space opens the help; a tap on an untouched header's symbol opens the help and leaves the section.
    function test_aSectionHeadersHelpIsMadeWhereItIsUsed() {
        const page = openProgram()
        tryVerify(() => cardAt(page, 0) !== null)
        const header = findChild(cardAt(page, 0), "selectorHeader")
        const help = findChild(header, "sectionHelpButton")
        // The help's place, which its symbol stands in until the button is made.
        const helpPlace = findChild(header, "sectionHelpSymbol").parent
        compare(findChild(header, "sectionHeaderControl").item, null, "an untouched header has made no item delegate")
        compare(help.item, null, "an untouched header has made no help button")
        verify(helpPlace.activeFocusOnTab)
        helpPlace.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => help.item !== null && help.item.activeFocus, 2000, "the made button takes the focus")
        keyClick(Qt.Key_Space)
        tryCompare(findChild(help.item, "helpItemDialog"), "opened", true)
        findChild(help.item, "helpItemDialog").close()
        tryCompare(findChild(help.item, "helpItemDialog"), "visible", false)

        const section = findChild(pullCard(page), "exerciseSelection")
        const otherHeader = findChild(section, "exerciseSelectionHeader")
        const other = findChild(otherHeader, "sectionHelpButton")
        const otherPlace = findChild(otherHeader, "sectionHelpSymbol").parent
        bringIntoView(page, otherPlace)
        const open = section.model.expanded
        mouseClick(otherPlace)
        tryVerify(() => other.item !== null && findChild(other.item, "helpItemDialog") !== null)
        tryCompare(findChild(other.item, "helpItemDialog"), "opened", true)
        compare(section.model.expanded, open, "the tap reaches the help, not the header")
        findChild(other.item, "helpItemDialog").close()
    }

    // What the keys reach, named after the place a made control stands in (its loader's when the place has
    // no name of its own), once a place reached has handed its focus to the control it made.
    function focusedName() {
        let name = ""
        tryVerify(() => {
            const item = testCase.Window.activeFocusItem
            if (!item || item.made !== undefined)
                return false
            const maker = item.parent
            const place = maker ? maker.parent : null
            // A painted row of pills names the one the keys are on.
            if (item.focusedPart !== undefined)
                name = item.focusedPart
            else
                name = place && place.made === item ? (place.objectName || maker.objectName) : item.objectName
            return true
        }, 2000, "the focus rests on a control")
        return name
    }

    // The sections' controls are drawn until first used, yet Tab walks through every one of them in the
    // card's order, each made as it is reached, Space presses the one reached, and screen readers name and
    // press the places not used yet.
    function test_theKeysAndScreenReadersReachEveryControlOfACard() {
        const page = openProgram()
        // An untouched card: its places are a button and a slider by name, and pressing one acts. The places
        // describe themselves to screen readers only once one reads.
        tryVerify(() => cardAt(page, 0) !== null)
        lists.setScreenReaderActive(true)
        const other = cardAt(page, 0)
        const rows = [
            { name: "selectorHeader", role: Accessible.Button },
            { name: "selectorSlider", role: Accessible.Slider },
        ]
        for (const row of rows) {
            const place = findChild(other, row.name)
            compare(place.made, null, row.name + " is not made yet")
            compare(place.Accessible.role, row.role, row.name)
            verify(place.Accessible.name.length > 0, row.name + " has a name")
            verify(!place.Accessible.ignored, row.name)
        }
        const volume = findChild(other, "categoryVolumes")
        const header = findChild(volume, "selectorHeader")
        const expanded = header.expanded
        header.Accessible.pressAction()
        tryCompare(header, "expanded", !expanded, 2000, "a screen reader's press toggles the section")
        verify(header.made === null, "and needs no item delegate")

        const card = pullCard(page)
        const first = findChild(card, "selectorHeader")
        bringIntoView(page, first)
        first.forceActiveFocus(Qt.TabFocusReason)
        const walk = [focusedName()]
        for (let i = 0; i < 17; ++i) {
            keyClick(Qt.Key_Tab)
            walk.push(focusedName())
        }
        compare(walk, ["selectorHeader", "sectionHelpButton", "selectorSlider",
                       "selectorHeader", "sectionHelpButton",
                       "collapsiblePrescriptionHeader", "sectionHelpButton",
                       "restDown", "restPill", "restUp", "repRangePill", "goalPill", "intensityPill",
                       "exerciseSelectionHeader", "sectionHelpButton", "programOption_0", "programOption_1",
                       "programOption_2"])

        // Back to the rest step up: Space steps the rest; on the header of the exercises, Space closes them.
        const prescription = findChild(card, "abilityPrescription").model
        const rest = prescription.restText
        for (let i = 0; i < walk.length && focusedName() !== "restUp"; ++i)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(focusedName(), "restUp")
        keyClick(Qt.Key_Space)
        tryVerify(() => prescription.restText !== rest, 2000, "Space on the reached step changes the rest")
        const selection = findChild(card, "exerciseSelection").model
        for (let i = 0; i < walk.length && focusedName() !== "exerciseSelectionHeader"; ++i)
            keyClick(Qt.Key_Tab)
        compare(focusedName(), "exerciseSelectionHeader")
        const open = selection.expanded
        keyClick(Qt.Key_Space)
        tryCompare(selection, "expanded", !open, 2000, "Space on the reached header toggles its section")
    }

    // An open volume section's slider is made as it is pointed at, and takes the drag that follows.
    function test_aPointedVolumeSliderTakesTheDrag() {
        const page = openProgram()
        tryVerify(() => cardAt(page, 0) !== null)
        const volume = findChild(cardAt(page, 0), "categoryVolumes")
        const place = findChild(volume, "selectorSlider")
        const model = findChild(volume, "collapsibleVolumeSelector").model
        compare(place.made, null, "an untouched slider is drawn, not made")
        const before = model.volumeText
        mouseMove(place, place.width / 2, place.height / 2)
        tryVerify(() => place.made !== null, 2000, "pointing at it makes the slider")
        mouseDrag(place, place.width * 0.1, place.height / 2, place.width * 0.7, 0)
        tryVerify(() => model.volumeText !== before, 2000, "the drag reaches the section's volume")
    }

    function test_theSectionClosesKeepingItsChoiceAndATapChooses() {
        const page = openProgram()
        // The category card above shows its own volume per phase key.
        tryVerify(() => cardAt(page, 0) !== null)
        const categoryVolume = findChild(cardAt(page, 0), "categoryVolumes")
        verify(categoryVolume, "the category card has a volume section")
        compare(findChild(categoryVolume, "sectionTexts").label, "Total Sets per Week: 7/24")
        const card = pullCard(page)
        const section = findChild(card, "exerciseSelection")
        verify(section, "the card has an exercise selection section")
        compare(findChild(section, "sectionTexts").label, "Select Exercises")
        const body = findChild(section, "exerciseSelectionBody")
        tryVerify(() => body.height > 0, 2000, "the only entry, the default one, starts open")

        const header = findChild(section, "exerciseSelectionHeader")
        bringIntoView(page, header)
        // The header's item delegate, and with it its ripple, is made as the header is first touched; the
        // ripple then shows the press.
        const control = findChild(header, "sectionHeaderControl")
        verify(control, "the header carries the loader of its item delegate")
        mouseMove(header)
        tryVerify(() => control.item !== null, 2000, "the header pointed at has made its item delegate")
        mouseClick(header)
        const ripple = findChild(control.item, "firstTouchRipple")
        verify(ripple.item !== null, "the touched header has its ripple")
        compare(ripple.item.anchor, control.item)
        tryCompare(body, "height", 0)
        verify(findChild(body, "programOption_0"), "the rows stay built while closed")
        bringIntoView(page, header)
        mouseClick(header)
        // The opening animation ends before the rows are aimed at.
        tryVerify(() => body.height > 100 && body.height === body.children[0].implicitHeight)

        // Pull Up is chosen; a tap on Chin Up asks to add or replace; "Add" keeps both.
        const model = section.model.selection
        verify(model.rows[0].selected)
        verify(!model.rows[1].selected)
        bringIntoView(page, findChild(body, "programOption_1"))
        mouseClick(findChild(body, "programOption_1"))
        tryCompare(page.model.dialogs, "count", 1)
        page.model.dialogs.close(findChild(page, "kitDialogHost").dialogId, true)
        tryVerify(() => model.rows[1].selected && model.rows[0].selected)
    }
    // The exercise rows of a card are made with it where they show, or would show were the card at the list's
    // top (where a query, a category or the focused ability puts it); the rows further down stand in at the
    // height they take once made, and are made as they are scrolled to. Once the keys work in the list every
    // row is made, so that Tab reaches each one.
    function test_rowsFurtherDownAreMadeAsTheyAreScrolledTo() {
        const preview = createTemporaryObject(shortPreviewComponent, testCase)
        mouseClick(findChild(preview, "previewProgram"))
        tryVerify(() => findChild(preview, "programConfigListPage") !== null)
        const page = findChild(preview, "programConfigListPage")
        const list = findChild(page, "configList")
        const at = Array.from(page.model.items).findIndex(item => item.title === "Vertical Pull")
        verify(at > 0)
        list.positionViewAtIndex(at, ListView.Beginning)
        let card = null
        tryVerify(() => (card = cardAt(page, at)) !== null && !list.moving)
        const rows = findChild(card, "programOptions")
        verify(rows.count >= 2, "the fixture's ability offers several exercises")
        const made = index => rows.itemAt(index).built
        const cardTop = () => card.mapToItem(list, 0, 0).y
        tryVerify(() => Math.abs(cardTop()) < 1, 2000, "the card stands at the list's top")
        const last = rows.count - 1
        const lastTop = rows.itemAt(last).mapToItem(card, 0, 0).y
        verify(lastTop >= list.height, "the last row lies lower than the list is high")
        verify(!made(last), "and is not made")
        for (let i = 0; i < rows.count; ++i)
            compare(made(i), rows.itemAt(i).mapToItem(card, 0, 0).y < list.height, "row " + i)

        const section = findChild(card, "exerciseSelection")
        const standIn = rows.itemAt(last).height
        const sectionHeight = section.height
        bringIntoView(page, rows.itemAt(last))
        tryVerify(() => made(last), 2000, "scrolled to, the row is made")
        compare(rows.itemAt(last).height, standIn, "at the height it stood in at")
        compare(section.height, sectionHeight, "and the section keeps its height")
        compare(rows.itemAt(last).name, card.card.exerciseSelections[0].selection.rows[last].name)

        // Another ability further down, reached with the keys: its rows are all made as the focus enters the list.
        const next = Array.from(page.model.items).findIndex((item, index) => index > at && !item.isCategory
                                                 && item.exerciseSelections.length > 0
                                                 && item.exerciseSelections[0].selection.rows.length > 1)
        verify(next > at)
        list.positionViewAtIndex(next, ListView.Beginning)
        let other = null
        tryVerify(() => (other = cardAt(page, next)) !== null && !list.moving)
        // The jump, as the page makes to its focused ability, lands on the card while its lower rows stand in.
        tryVerify(() => Math.abs(other.mapToItem(list, 0, 0).y) < 1, 2000, "the card stands at the list's top")
        wait(100)
        verify(Math.abs(other.mapToItem(list, 0, 0).y) < 1, "and stays there as its rows are made")
        const otherRows = findChild(other, "programOptions")
        tryVerify(() => otherRows.count > 1)
        const otherLast = otherRows.count - 1
        const lowest = otherRows.itemAt(otherLast)
        verify(!lowest.built, "its last row is not made yet")
        findChild(other, "selectorHeader").forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => lowest.built, 2000, "the focus in the list makes the rows")
        compare(lowest.objectName, "programOption_" + otherLast)
    }
}
