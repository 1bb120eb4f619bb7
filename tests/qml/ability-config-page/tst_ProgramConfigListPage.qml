import QtQuick
import QtTest
import Movara.Shared
import Movara.AbilityConfigPage

// The program configuration list page over the fixture program: each ability card chooses its exercises per
// phase key behind a collapsible section that keeps its rows while closed.
TestCase {
    id: testCase
    name: "ProgramConfigListPage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    Component { id: previewComponent; AbilityConfigListPreview { width: 1280; height: 900 } }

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
                const candidate = findChild(page, "card_" + i)
                if (candidate && findChild(candidate, "cardTitle") && findChild(candidate, "cardTitle").text === "Vertical Pull")
                    card = candidate
            }
            if (!card)
                findChild(page, "configList").flick(0, -2000)
            return card !== null
        }, 5000)
        return card
    }

    // Scrolls the page's list until the item stands in its upper half.
    function bringIntoView(page, item) {
        const list = findChild(page, "configList")
        list.contentY += item.mapToItem(list, 0, 0).y - 100
        list.returnToBounds()
        tryVerify(() => !list.moving && !list.flicking)
        tryVerify(() => {
            const y = item.mapToItem(list, 0, 0).y
            return y >= 0 && y < list.height / 2
        })
    }

    function test_theSectionClosesKeepingItsChoiceAndATapChooses() {
        const page = openProgram()
        const card = pullCard(page)
        const section = findChild(card, "exerciseSelection")
        verify(section, "the card has an exercise selection section")
        compare(findChild(section, "sectionLabel").text, "Select Exercises")
        const body = findChild(section, "exerciseSelectionBody")
        tryVerify(() => body.height > 0, 2000, "the only entry, the default one, starts open")

        const header = findChild(section, "exerciseSelectionHeader")
        bringIntoView(page, header)
        mouseClick(header)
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
}
