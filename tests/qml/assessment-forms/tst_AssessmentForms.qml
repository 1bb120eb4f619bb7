import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtTest
import Movara.Shared
import Movara.AssessmentForms
import Movara.Testing

TestCase {
    id: testCase
    name: "AssessmentForms"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    AssistantFixture { id: shots }

    Component {
        id: galleryComponent
        AssessmentFormsGalleryState {}
    }
    Component {
        id: holderComponent
        Rectangle { color: "white" }
    }
    Component {
        id: editComponent
        AssessmentFormEditPage { anchors.fill: parent }
    }
    Component {
        id: formComponent
        AssessmentFormPage { anchors.fill: parent }
    }
    Component {
        id: automationComponent
        CoachingAutomationPage { anchors.fill: parent }
    }
    // Two badges of one size and disc side by side, one with a letter and one without.
    Component {
        id: badgesComponent
        Rectangle {
            width: 70
            height: 30
            color: "white"
            LetterBadge { width: 30; height: 30; discColor: "#ff0000"; text: "M"; font.pixelSize: 20; color: "#00ff00" }
            LetterBadge { x: 40; width: 30; height: 30; discColor: "#ff0000"; text: ""; font.pixelSize: 20; color: "#00ff00" }
        }
    }
    // A submitter's label over a stand-in of its row, which counts the clicks that reach it.
    Component {
        id: submitterComponent
        Rectangle {
            id: row
            property var pageModel: null
            property int rowClicks: 0
            readonly property alias label: label
            width: 300
            height: 50
            color: "white"
            MouseArea {
                anchors.fill: parent
                onClicked: row.rowClicks++
            }
            SubmittedByText {
                id: label
                model: row.pageModel
                y: 11
                width: 200
                height: implicitHeight
            }
        }
    }
    SignalSpy {
        id: submitterClicks
        signalName: "clicked"
    }
    // The stock Material buttons the page's own stand beside.
    Component {
        id: stockToolButton
        M.ToolButton { contentItem: MaterialIcon { name: "add" } }
    }
    Component {
        id: stockTabButton
        M.TabButton {}
    }

    function shoot(item, file) {
        if (shots.screenshotDir.length > 0)
            grabImage(item).save(shots.screenshotDir + "/" + file)
    }

    // The holder is made before the gallery in every case: temporary objects go in the order they were
    // made, so the pages, the holder's children, go before the view models they bind to.
    function editorAt(width) {
        const holder = createTemporaryObject(holderComponent, testCase, { width: width, height: 900 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(editComponent, holder, { model: gallery.editPage })
        return { gallery: gallery, holder: holder, page: page }
    }

    function test_theSidePanelFrom1200AndThePreviewButtonBelow_data() {
        return [{ tag: "1000", width: 1000, panel: false }, { tag: "1199", width: 1199, panel: false },
                { tag: "1400", width: 1400, panel: true }]
    }
    function test_theSidePanelFrom1200AndThePreviewButtonBelow(data) {
        const e = editorAt(data.width)
        compare(findChild(e.page, "previewPanel").visible, data.panel)
        compare(findChild(e.page, "previewButton").visible, !data.panel)
        compare(findChild(e.page, "questionCount").text, "(4)")
        wait(50)
        shoot(e.holder, "assessment-editor-" + data.tag + ".png")
        if (!data.panel) {
            mouseClick(findChild(e.page, "previewButton"))
            tryVerify(() => findChild(e.page, "previewSheet") !== null)
        }
    }

    // Drags the item by dy in its window's coordinates, which stay put while the sheet changes size.
    function dragBy(item, dy) {
        const window = item.Window.contentItem
        const from = item.mapToItem(window, item.width / 2, item.height / 2)
        mousePress(window, from.x, from.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(window, from.x, from.y + dy * step / 10)
        mouseRelease(window, from.x, from.y + dy)
    }

    function test_thePreviewSheetDragsBetweenFortyAndNinetyFivePercent() {
        const e = editorAt(1000)
        mouseClick(findChild(e.page, "previewButton"))
        tryVerify(() => findChild(e.page, "previewSheet") !== null && findChild(e.page, "previewSheet").opened)
        const sheet = findChild(e.page, "previewSheet")
        const window = sheet.parent.height
        fuzzyCompare(sheet.height, window * 0.85, 1, "it opens at 85 %")
        dragBy(findChild(sheet, "previewGrabBar"), window * 0.2)
        tryVerify(() => Math.abs(sheet.height - window * 0.65) < window * 0.03, 2000, "dragged down it shrinks")
        dragBy(findChild(sheet, "previewGrabBar"), window * 0.6)
        fuzzyCompare(sheet.height, window * 0.4, 1, "never below 40 %")
        dragBy(findChild(sheet, "previewGrabBar"), -window)
        fuzzyCompare(sheet.height, window * 0.95, 1, "never above 95 %")
    }

    function test_typingInTheQuestionDialogUpdatesTheCardAndThePreview() {
        const e = editorAt(1200)
        e.page.openEditor(0)
        const dialog = findChild(e.page, "editQuestionDialog")
        verify(dialog, "the question dialog opened")
        tryVerify(() => dialog.opened)
        compare(findChild(dialog, "questionDialogHeader").text, "Edit Text Question")
        const field = findChild(findChild(dialog, "questionField"), "textField")
        verify(field)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("G")
        tryCompare(findChild(e.page, "questionCardTitle"), "text", "G")
        keyClick("o")
        tryCompare(findChild(e.page, "questionCardTitle"), "text", "Go")
        const heading = findChild(findChild(e.page, "previewPanel"), "questionHeading")
        verify(heading)
        tryCompare(heading, "text", "1. Go")
        wait(50)
        shoot(e.holder, "assessment-question-dialog.png")
        dialog.close()
    }

    function cardTitles(page) {
        const titles = []
        for (let i = 0; findChild(page, "editAssessmentFormItem" + i); ++i)
            titles.push(findChild(findChild(page, "editAssessmentFormItem" + i), "questionCardTitle").text)
        return titles
    }

    function cleanup() {
        AnimationClock.thaw()
    }

    // Dragged by its handle, the first card follows the pointer down while the cards it passes slide up,
    // and, let go over the third place, settles there.
    function test_draggingACardByItsHandleReordersTheQuestions() {
        const e = editorAt(1400)
        const before = cardTitles(e.page)
        compare(before.length, 4)
        const first = findChild(e.page, "editAssessmentFormItem0")
        const second = findChild(e.page, "editAssessmentFormItem1")
        const handle = findChild(first, "dragHandle")
        tryVerify(() => second.y - first.y > first.height, 1000, "the cards are laid out apart")
        const step = second.y - first.y
        AnimationClock.freeze()
        const x = handle.width / 2
        const y = handle.height / 2
        const grabbed = handle.mapToItem(e.page, x, y)
        mousePress(handle, x, y)
        // Relative to the page, which stays where it is while the handle moves with its card.
        for (let dy = 8; dy < 2 * step; dy += 8)
            mouseMove(e.page, grabbed.x, grabbed.y + dy, -1, Qt.LeftButton)
        mouseMove(e.page, grabbed.x, grabbed.y + 2 * step, -1, Qt.LeftButton)
        const held = handle.mapToItem(e.page, x, y)
        verify(Math.abs(held.y - (grabbed.y + 2 * step)) < 2, "the card stays under the pointer: " + (held.y - grabbed.y))
        verify(first.z > 0, "the dragged card is drawn above the others")
        compare(cardTitles(e.page), [before[1], before[2], before[0], before[3]], "the order while held")
        // The column places its rows when the window is drawn next.
        waitForRendering(e.page)
        AnimationClock.advanceBy(80)
        verify(second.y > 0 && second.y < step, "the card passed over slides up: " + second.y)
        AnimationClock.advanceBy(300)
        compare(second.y, 0)
        shoot(e.holder, "assessment-editor-dragging.png")

        mouseRelease(e.page, grabbed.x, grabbed.y + 2 * step)
        compare(cardTitles(e.page), [before[1], before[2], before[0], before[3]], "the order after the drop")
        compare(findChild(e.page, "editAssessmentFormItem2"), first, "the dragged card was moved, not made anew")
        waitForRendering(e.page)
        AnimationClock.advanceBy(300)
        compare(handle.shift, 0)
        compare(first.y, 2 * step, "the dropped card settles into the third place")
        const heading = findChild(findChild(e.page, "previewPanel"), "questionHeading")
        tryCompare(heading, "text", "1. " + before[1])
    }

    // An option of a choice question is dragged by its handle in the question dialog the same way.
    function test_draggingAnOptionInTheQuestionDialogReordersTheOptions() {
        const e = editorAt(1400)
        e.page.openEditor(1)
        const dialog = findChild(e.page, "editQuestionDialog")
        verify(dialog, "the question dialog opened")
        tryVerify(() => dialog.opened)
        // Looked for in their column, where the repeater puts them.
        const rows = findChild(dialog, "optionRows")
        verify(rows)
        const labels = () => [0, 1, 2].map(i => findChild(findChild(rows, "optionRow" + i), "optionField").text)
        compare(labels(), ["Morning", "Noon", "Evening"])
        const first = findChild(rows, "optionRow0")
        const second = findChild(rows, "optionRow1")
        tryVerify(() => second.y - first.y >= first.height, 1000, "the rows are laid out apart")
        const step = second.y - first.y
        const handle = findChild(first, "optionDragHandle")
        const grabbed = handle.mapToItem(e.page, handle.width / 2, handle.height / 2)
        mousePress(handle, handle.width / 2, handle.height / 2)
        for (let dy = 6; dy < 2 * step; dy += 6)
            mouseMove(e.page, grabbed.x, grabbed.y + dy, -1, Qt.LeftButton)
        mouseMove(e.page, grabbed.x, grabbed.y + 2 * step, -1, Qt.LeftButton)
        mouseRelease(e.page, grabbed.x, grabbed.y + 2 * step)
        compare(labels(), ["Noon", "Evening", "Morning"])
        compare(findChild(rows, "optionRow2"), first, "the dragged row was moved, not made anew")
        dialog.close()
    }

    // Deleting every question by its card's button, the last one too, brings the empty state back.
    function test_deletingTheLastQuestionShowsTheEmptyState() {
        const e = editorAt(1000)
        verify(!findChild(e.page, "noQuestionsState").visible)
        for (let left = 4; left > 0; --left) {
            waitForRendering(e.page)
            mouseClick(findChild(findChild(e.page, "editAssessmentFormItem0"), "deleteQuestionButton"))
            tryCompare(findChild(e.page, "questionCount"), "text", "(" + (left - 1) + ")")
        }
        const empty = findChild(e.page, "noQuestionsState")
        verify(empty.visible)
        compare(findChild(empty, "emptyStateMessage").text, "No questions yet")
        verify(!findChild(e.page, "questionCards").visible)
    }

    function test_aFilledFormAndAViewedSubmission() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 900, height: 1400 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const fill = createTemporaryObject(formComponent, holder, { model: gallery.fillPage })
        verify(findChild(fill, "submitButton").visible)
        verify(!findChild(fill, "submittedByHeader").visible, "a form being filled has no header")
        wait(50)
        shoot(holder, "assessment-filled-form.png")
        fill.destroy()

        const view = createTemporaryObject(formComponent, holder, { model: gallery.viewPage })
        tryVerify(() => findChild(view, "submittedByHeader").visible)
        compare(findChild(view, "submitterName").text, "Mia Keller")
        verify(!findChild(view, "submitButton").visible)
        verify(findChild(view, "textAnswer").readOnly, "a submitted answer cannot be changed")
        wait(50)
        shoot(holder, "assessment-viewed-submission.png")
    }

    function test_theAutomationPageShowsBothTabs() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 1200, height: 800 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(automationComponent, holder, { model: gallery.automationPage })
        // The tab the page stands on is made for its first frame.
        verify(waitForRendering(page))
        verify(findChild(page, "assessmentFormListItem1"))
        wait(50)
        shoot(holder, "automation-assessments.png")
        mouseClick(findChild(page, "automationTab1"))
        gallery.automationPage.results.reload()
        tryVerify(() => !gallery.automationPage.results.isLoading)
        // The tab's underline slides over first.
        wait(400)
        // The header's column titles stand on the select-all box's line, although the tab's list was laid out
        // before its columns were made.
        const box = findChild(page, "listSelectAll")
        const title = findChild(page, "listColumnTitle")
        const boxCentre = box.mapToItem(page, 0, box.height / 2).y
        const titleCentre = title.mapToItem(page, 0, title.height / 2).y
        verify(Math.abs(boxCentre - titleCentre) < 1.5,
               "the titles' centre " + titleCentre + " stands off the select-all box's " + boxCentre)
        shoot(holder, "automation-results.png")
    }

    function test_aTemplatesAssignButtonReachesThePage() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 560, height: 900 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(automationComponent, holder, { model: gallery.automationPage })
        verify(waitForRendering(page))
        const assign = findChild(page, "assignAssessmentForm1")
        verify(assign)
        const card = findChild(page, "assessmentFormListItem1")
        verify(assign.mapToItem(card, assign.width, 0).x <= card.width, "the button stands inside its card")
        mouseClick(assign)
        tryCompare(gallery, "assignedClients", ["Mia Keller"])
        shoot(holder, "automation-assessments-narrow.png")
    }

    // A page switched to its results before its first frame never makes the templates' tab, and makes it once
    // the tab is chosen.
    function test_aPageOpenedOnItsResultsMakesTheTemplatesTabOnlyWhenChosen() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 1200, height: 800 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(automationComponent, holder, { model: gallery.automationPage })
        const pages = findChild(page, "automationPages")
        pages.currentIndex = 1
        verify(waitForRendering(page))
        verify(findChild(page, "assessmentResultsList") !== null)
        compare(findChild(page, "assessmentFormsList"), null)
        mouseClick(findChild(page, "automationTab0"))
        compare(pages.currentIndex, 0)
        verify(findChild(page, "assessmentFormsList") !== null)
    }

    // A reload of the results goes through placeholder rows: the submitter's view in a row is kept through
    // them rather than made again, and shows the submitter once the row is back.
    function test_aReloadOfTheResultsKeepsTheSubmitterViews() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 1200, height: 800 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(automationComponent, holder, { model: gallery.automationPage })
        mouseClick(findChild(page, "automationTab1"))
        const results = gallery.automationPage.results
        tryVerify(() => !results.isLoading && findChild(page, "submitterLabel") !== null)
        const label = findChild(page, "submitterLabel")
        tryCompare(label, "text", "Mia Keller")
        results.reload()
        tryVerify(() => !results.isLoading)
        verify(findChild(page, "submitterLabel") === label, "the submitter's view was made again")
        verify(label.visible)
        compare(label.text, "Mia Keller")
        // The same rows as a first load draws them (automation-results.png).
        wait(400)
        shoot(holder, "automation-results-reloaded.png")
    }

    // The page's tabs and add button make their ripples when first pointed at or pressed, not before, and
    // keep them; until then they are as large as the stock buttons, and the add button's ripple then stands
    // where a stock one does.
    function test_theAutomationButtonsMakeTheirRipplesWhenTouched() {
        const holder = createTemporaryObject(holderComponent, testCase, { width: 1200, height: 800 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const page = createTemporaryObject(automationComponent, holder, { model: gallery.automationPage })
        const names = ["automationTab0", "automationTab1", "createAssessmentButton"]
        for (const name of names)
            compare(findChild(findChild(page, name), "firstTouchRipple").item, null, name + " made its ripple untouched")

        const add = findChild(page, "createAssessmentButton")
        const stockAdd = createTemporaryObject(stockToolButton, testCase)
        compare(add.implicitWidth, stockAdd.implicitWidth)
        compare(add.implicitHeight, stockAdd.implicitHeight)
        const tab = findChild(page, "automationTab1")
        const stockTab = createTemporaryObject(stockTabButton, testCase, { text: tab.text, font: tab.font })
        compare(tab.implicitHeight, stockTab.implicitHeight)

        // The offscreen platform uses no hover effects.
        tab.hoverEnabled = true
        mouseMove(tab)
        const tabRipple = findChild(tab, "firstTouchRipple")
        tryVerify(() => tabRipple.item !== null && tabRipple.item.active, 1000, "a pointed at tab shows no ripple")
        compare(tabRipple.item.width, tab.width)
        compare(tabRipple.item.height, tab.height)

        mousePress(add)
        const addRipple = findChild(add, "firstTouchRipple")
        tryVerify(() => addRipple.item !== null && addRipple.item.pressed, 1000, "a pressed add button shows no ripple")
        stockAdd.width = add.width
        stockAdd.height = add.height
        for (const side of ["x", "y", "width", "height"])
            compare(addRipple.item[side], stockAdd.background[side], side)
        const made = addRipple.item
        mouseRelease(add)
        mouseMove(holder, 600, 700)
        tryVerify(() => !made.active)
        verify(addRipple.item === made, "the ripple was not kept")
        verify(!findChild(page, "automationTab0").hovered)
        compare(findChild(findChild(page, "automationTab0"), "firstTouchRipple").item, null)
    }

    // A letter badge is a disc in its colour with its letter on it; a badge of the same size and disc without
    // a letter is not given the lettered one's picture.
    function test_aLetterBadgeDrawsItsLetterOnItsDisc() {
        const ground = createTemporaryObject(badgesComponent, testCase, { x: 10, y: 10 })
        waitForRendering(ground)
        const picture = grabImage(ground)
        const greenIn = (left) => {
            let count = 0
            for (let x = left; x < left + 30; ++x)
                for (let y = 0; y < 30; ++y) {
                    const c = picture.pixel(x, y)
                    count += c.g > 0.6 && c.r < 0.4 ? 1 : 0
                }
            return count
        }
        verify(greenIn(0) > 10, "the letter is not drawn")
        compare(greenIn(40), 0)
        for (const left of [0, 40]) {
            const corner = picture.pixel(left + 2, 2)
            verify(corner.r > 0.9 && corner.g > 0.9 && corner.b > 0.9, "the corner outside the disc is painted")
            const edge = picture.pixel(left + 15, 2)
            verify(edge.r > 0.9 && edge.g < 0.1 && edge.b < 0.1, "the disc's top edge is not in its colour")
        }
    }

    // A results row's submitter label: an unknown submitter's name alone, muted, leaving a click to the row;
    // a found one's letter disc before the name in the accent colour, the two on one line centred on the label,
    // the click taken for the label, and only when released over it.
    function test_aSubmittersLabelPlacesItsPartsAndTakesTheClickOnceFound() {
        const row = createTemporaryObject(submitterComponent, testCase, { x: 10, y: 10 })
        const gallery = createTemporaryObject(galleryComponent, testCase)
        row.pageModel = gallery.automationPage
        const label = row.label
        submitterClicks.target = label
        submitterClicks.clear()
        const name = findChild(label, "submitterLabel")
        const lineY = (partHeight) => Math.floor((label.height - partHeight) / 2)

        label.cellData = { name: "Mia Keller", userId: "u1" }
        compare(name.text, "Mia Keller")
        verify(!label.avatar.visible)
        compare(name.x, 0)
        compare(name.y, lineY(name.height))
        compare(name.color.toString(), Theme.mutedText.toString())
        mouseClick(label, 5, label.height / 2)
        compare(row.rowClicks, 1)
        compare(submitterClicks.count, 0)

        label.cellData = { found: true, letter: "M", name: "Mia Keller", userId: "u1" }
        verify(label.avatar.visible)
        compare(label.avatar.text, "M")
        compare(name.x, label.avatar.width + Theme.spacing.xs)
        const line = lineY(Math.max(label.avatar.height, name.height))
        compare(label.avatar.y, line)
        compare(name.y, line)
        compare(name.color.toString(), Theme.primaryAccent.toString())
        compare(label.userId, "u1")
        mouseClick(label, 5, label.height / 2)
        compare(submitterClicks.count, 1)
        compare(row.rowClicks, 1)
        // Pressed on the label and let go off it: neither the label nor the row is clicked.
        mousePress(label, 5, label.height / 2)
        mouseRelease(label, label.width + 50, label.height / 2)
        compare(submitterClicks.count, 1)
        compare(row.rowClicks, 1)

        // A "found" that is not true is an unknown submitter, as the page hands out no other.
        label.cellData = { found: "yes", letter: "M", name: "Mia Keller", userId: "u1" }
        verify(!label.avatar.visible)
        compare(name.x, 0)
        mouseClick(label, 5, label.height / 2)
        compare(row.rowClicks, 2)
        compare(submitterClicks.count, 1)
    }
}
