import QtQuick
import QtTest
import Movara.Shared
import Movara.StatisticsPage
import Movara.Testing

// The recording library: the first page loads by itself, the columns follow the window's width, a card opens
// its set and the grid shows the changed review when that page closes; and the trimming page with its
// thumbnails.
TestCase {
    id: testCase
    name: "ExerciseRecordingLibrary"
    when: windowShown
    visible: true
    width: 1920
    height: 900

    RecordingLibraryFixture { id: fixture }

    Component {
        id: libraryComponent
        ExerciseRecordingLibraryPage {}
    }
    Component {
        id: trimComponent
        VideoEditPage {}
    }

    function makeLibrary(sets, width) {
        const page = createTemporaryObject(libraryComponent, testCase, {
            model: fixture.library(sets), width: width, height: testCase.height
        })
        const grid = findChild(page, "exerciseRecordingGridView")
        tryCompare(grid.model, "ready", true)
        return page
    }

    function cards(page) {
        const found = []
        for (let i = 0; i < 100; ++i) {
            const card = findChild(page, "recordingCard" + i)
            if (!card)
                break
            found.push(card)
        }
        return found
    }

    function shoot(item, name) {
        const path = fixture.shotPath(name)
        if (path !== "") {
            waitForRendering(item)
            grabImage(item).save(path)
        }
    }

    function cleanup() {
        fixture.clear()
    }

    function test_theFirstPageLoadsAndACardOpensItsSet() {
        const page = makeLibrary(5, 1280)
        tryCompare(fixture, "done", [])
        tryVerify(() => cards(page).length === 5)
        const first = cards(page)[0]
        // Until the grid has placed its cards they all lie at its corner, the last on top: a click then
        // lands on another set.
        waitForItemPolished(first.parent)
        verify(cards(page)[4].y > first.y)
        const chips = findChild(first, "recordingChips")
        verify(chips)
        compare(findChild(first, "recordingName").text, "Pull-up")
        mouseClick(first)
        compare(fixture.done, ["open e0/s0"])
        fixture.closeSetPage()
        // The closed review, now seen, no longer shows "New feedback".
        tryVerify(() => {
            const texts = []
            const chipRow = findChild(cards(page)[0], "recordingChips")
            for (let i = 0; i < chipRow.children.length; ++i)
                if (chipRow.children[i].objectName === "recordingChip")
                    texts.push(chipRow.children[i].text)
            return texts.indexOf("New feedback") < 0 && texts.indexOf("Closed") >= 0
        })
    }

    function test_columnsFollowTheWindow_data() {
        return [
            { tag: "991", width: 991, columns: 6 },
            { tag: "992", width: 992, columns: 2 },
            { tag: "1920", width: 1920, columns: 4 },
        ]
    }

    function test_columnsFollowTheWindow(data) {
        testCase.Window.window.width = data.width
        const page = makeLibrary(10, data.width)
        const grid = findChild(page, "exerciseRecordingGridView")
        tryCompare(grid.model, "columns", data.columns)
        // At two columns only the rows in view are made; the view holds all ten.
        tryCompare(findChild(page, "recordingLibraryColumn"), "count", 10)
        const first = cards(page)[0]
        waitForItemPolished(findChild(page, "recordingLibraryColumn"))
        verify(cards(page)[data.columns - 1].x > first.x, "a row holds " + data.columns + " cards")
        compare(cards(page)[data.columns].y > first.y, true, "the next card starts the second row")
        shoot(page, "recording-library-" + data.tag)
    }

    // The cards the view made: every "recordingCard" under its content item.
    function madeCards(view) {
        let made = 0
        const items = view.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName.indexOf("recordingCard") === 0)
                ++made
        return made
    }

    function test_aThousandSetsMakeOnlyTheCardsInView() {
        testCase.Window.window.width = 1280
        const page = makeLibrary(1000, 1280)
        const view = findChild(page, "recordingLibraryColumn")
        tryCompare(view, "count", 1000)
        waitForItemPolished(view)
        const made = madeCards(view)
        verify(made > 0 && made < 100, "cards made for 1,000 sets: " + made)

        // Far down the list the cards there are made, still only those in view.
        view.contentY = view.contentHeight / 2
        waitForItemPolished(view)
        const index = Math.floor(view.indexAt(view.width / 2, view.contentY + view.height / 2))
        verify(index > 400 && index < 600, "the middle card " + index)
        tryVerify(() => findChild(page, "recordingCard" + index) !== null)
        verify(madeCards(view) < 100)
    }

    function test_theRebuildAfterTheSetPageKeepsThePlace() {
        testCase.Window.window.width = 1280
        const page = makeLibrary(1000, 1280)
        const view = findChild(page, "recordingLibraryColumn")
        tryCompare(view, "count", 1000)
        const placed = view.contentHeight / 3
        view.contentY = placed
        waitForItemPolished(view)
        const index = view.indexAt(view.width / 2, view.contentY + view.height / 2)
        const card = findChild(page, "recordingCard" + index)
        verify(card)
        mouseClick(card)
        compare(fixture.done, ["open e" + index + "/s" + index])
        fixture.closeSetPage()
        tryCompare(view, "count", 1000)
        waitForItemPolished(view)
        fuzzyCompare(view.contentY, placed, 1)
        tryVerify(() => findChild(page, "recordingCard" + index) !== null)
    }

    function test_trimPageShowsItsSevenThumbnails() {
        testCase.Window.window.width = 1280
        const page = createTemporaryObject(trimComponent, testCase, { model: fixture.trimPage(), width: 1280, height: 800 })
        tryCompare(page.model, "phase", 1)
        tryCompare(page.model.thumbnails, "length", 7)
        verify(findChild(page, "videoEditThumbnails").visible)
        compare(page.model.spanEndMs, 7000)
        shoot(page, "trim-page-1280")
    }

    function openTrimPage() {
        testCase.Window.window.width = 1280
        const page = createTemporaryObject(trimComponent, testCase, { model: fixture.trimPage(), width: 1280, height: 800 })
        tryCompare(page.model, "phase", 1)
        tryCompare(page.model.thumbnails, "length", 7)
        return page
    }

    // The tests render in software, where a VideoOutput stays empty: the recording's frames go to the output that
    // paints them.
    function test_theRecordingShowsWhereTheSoftwareRendererDrawsNoVideoOutput() {
        const page = openTrimPage()
        const surface = findChild(page, "videoEditSurface")
        verify(findChild(surface, "softwareVideoOutput").visible)
        verify(!findChild(surface, "videoOutput").visible)
        compare(surface.sink, findChild(surface, "softwareVideoOutput").videoSink)
    }

    function test_aColourFilterChosenOnItsPreviewIsRendered() {
        const page = openTrimPage()
        mouseClick(findChild(page, "videoEditToolFilter"))
        const strip = findChild(page, "videoEditFilters")
        tryVerify(() => strip.visible)
        tryVerify(() => page.model.lookStill !== "", 2000, "the frame at the play time shows the look")
        tryVerify(() => findChild(page, "videoEditFilter1") !== null, 2000, "the filters with their previews")
        const mono = findChild(page, "videoEditFilter1")
        mouseClick(mono, mono.width / 2, 20)
        compare(page.model.filterIndex, 1)
        const still = findChild(page, "videoEditLookStill")
        verify(still.visible)
        tryCompare(still, "status", Image.Ready)
        shoot(page, "trim-page-filter-1280")

        mouseClick(findChild(page, "videoEditDone"))
        tryVerify(() => fixture.lastRender().colorMatrices !== undefined, 3000, "the finish renders")
        const matrices = fixture.lastRender().colorMatrices
        compare(matrices.length, 1)
        // The grey: every colour row weighs red, green and blue alike.
        compare(matrices[0][0], matrices[0][5])
        compare(matrices[0][1], matrices[0][11])
        verify(matrices[0][1] > matrices[0][0])
    }

    function test_theCropToolFramesAShapeThatTheRenderKeeps() {
        const page = openTrimPage()
        mouseClick(findChild(page, "videoEditToolCrop"))
        const square = findChild(page, "videoEditCropAspect1")
        tryVerify(() => square.visible)
        mouseClick(square)
        const frame = findChild(page, "videoEditCropFrame")
        tryCompare(frame, "width", 720)
        compare(frame.height, 720)
        shoot(page, "trim-page-crop-1280")
        mouseClick(findChild(page, "videoEditDone"))
        compare(page.model.tool, 0, "the check applies the crop first")
        compare(page.model.outputSize.width, 720)
        mouseClick(findChild(page, "videoEditToolBlur"))
        const blur = findChild(page, "videoEditBlur")
        tryVerify(() => blur.visible)
        page.model.blur = 6
        tryVerify(() => page.model.lookStill !== "")
        shoot(page, "trim-page-blur-1280")
        mouseClick(findChild(page, "videoEditDone"))
        tryVerify(() => fixture.lastRender().cropWidth === 720, 3000, "the finish renders the crop")
        compare(fixture.lastRender().cropHeight, 720)
        compare(fixture.lastRender().blur, 6)
    }
}
