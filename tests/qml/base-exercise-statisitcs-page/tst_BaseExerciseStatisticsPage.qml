import QtQuick
import QtTest
import Movara.BaseExerciseStatisitcsPage
import Movara.Testing

// The exercise statistics page's wiring: the records card and its details, the progression filter, the
// chart's tapped set, the entries, the narrow layout, and the loading and failed states.
TestCase {
    id: testCase
    name: "BaseExerciseStatisticsPage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    ExerciseStatisticsFixture { id: fixture }

    Component {
        id: pageComponent
        BaseExerciseStatisticsPage {}
    }

    function makePage(kind, width) {
        const page = createTemporaryObject(pageComponent, testCase, {
            model: fixture.page(kind), windowWidth: width ?? testCase.width, windowHeight: testCase.height,
            width: width ?? testCase.width, height: testCase.height
        })
        waitForRendering(page)
        return page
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

    function test_aWeightedPresetShowsItsRecords() {
        const page = makePage("weighted")
        verify(findChild(page, "personalRecordOverview").visible)
        compare(findChild(page, "exerciseStatisticsTitle").text, "Bench Press")
        compare(findChild(page, "exerciseStatisticsSummary").text, "24 sets, 8 exercise entries")
        verify(!findChild(page, "progressionSelectionButton").visible, "a single level gives no button")
        verify(!findChild(page, "progressionDistribution").visible)
        verify(findChild(page, "viewDetailedRecords").visible)
        compare(findChild(page, "entryDate").text, "Today 11:00")
    }

    function test_theDetailedRecordsStandOnTheirOwnSurfaceAndClose_data() {
        return [
            { tag: "close button", close: "pageDialogClose" },
            { tag: "done", close: "detailedRecordsDone" },
        ]
    }

    function test_theDetailedRecordsStandOnTheirOwnSurfaceAndClose(data) {
        const page = makePage("weighted")
        mouseClick(findChild(page, "viewDetailedRecords"))
        const dialog = findChild(page, "detailedRecordsDialog")
        tryCompare(dialog, "opened", true)
        // Between the two lists, where the page's own texts lie beneath: the dialog's surface, nothing else.
        const row = findChild(dialog.contentItem, "repsAtWeightRow")
        const gap = row.mapToItem(testCase, row.width - 4, -6)
        const seen = grabImage(testCase).pixel(gap.x, gap.y)
        verify(Qt.colorEqual(seen, dialog.background.color), "the page shows through: " + seen)
        const close = findChild(data.close === "pageDialogClose" ? dialog.header : dialog.footer, data.close)
        verify(close && close.visible)
        mouseClick(close)
        verify(!dialog.visible)
    }

    // The recorded sets show as cards under their section; "View All" opens every one, and a card its set.
    function test_theRecordedSetsShowAndViewAllOpensThemAll() {
        const page = makePage("recorded")
        const section = findChild(page, "exerciseRecordings")
        verify(section.visible)
        const preview = findChild(section, "exerciseRecordingGridView")
        verify(preview !== null && preview.visible, "the grid, not a name in its place")
        tryVerify(() => preview.height > 0)
        const body = findChild(page, "exerciseStatisticsBody")
        const viewAll = findChild(section, "viewAllRecordings")
        body.contentY = Math.min(viewAll.mapToItem(body.contentItem, 0, 0).y - 100, body.contentHeight - body.height)
        waitForRendering(page)
        mouseClick(viewAll)
        const dialog = findChild(page, "allRecordingsDialog")
        tryCompare(dialog, "opened", true)
        compare(page.model.allRecordings.cards.length, 3)
        const all = findChild(dialog.contentItem, "exerciseRecordingGridView")
        verify(all !== null)
        tryVerify(() => all.height > 0)
        mouseClick(findChild(all, "recordingCard0"))
        tryVerify(() => fixture.done.some(step => step.startsWith("set ")), 2000, "a card opens its set")
        mouseClick(findChild(dialog, "pageDialogClose"))
        tryVerify(() => !dialog.visible)
    }

    function test_aProgressionPresetFiltersItsLevels() {
        const page = makePage("progression")
        verify(findChild(page, "progressionDistribution").visible)
        compare(findChild(page, "distributionExplanation").text, "Exercise statistics from 3 progressions")
        const button = findChild(page, "progressionSelectionButton")
        verify(button.visible)
        compare(button.text, "All Progressions")
        for (const key of ["Knee Push-up", "Push-up", "Archer Push-up"])
            page.model.toggleProgression(key)
        compare(button.text, "0 Progressions")
        verify(findChild(page, "noChartData").visible)
        compare(findChild(page, "noChartData").text, "No data available")
        verify(findChild(page, "noEntriesFound").visible)
    }

    function test_aTappedPointShowsItsSetUntilAFilterChanges() {
        const page = makePage("weighted")
        page.model.selectPoint(0)
        verify(findChild(page, "selectedSetCard").visible)
        const body = findChild(page, "exerciseStatisticsBody")
        compare(body.contentY, 0)
        mouseClick(findChild(page, "scrollToEntry"))
        // The newest entry's card lies far below the chart; every card exists, so it is scrolled to.
        tryVerify(() => body.contentY > 500)
        page.model.chooseFilter(0)
        verify(!findChild(page, "selectedSetCard").visible)
    }

    function test_theEntryHeadOpensItsWorkout() {
        const page = makePage("weighted")
        const body = findChild(page, "exerciseStatisticsBody")
        const head = findChild(page, "entryHead")
        body.contentY = head.mapToItem(body.contentItem, 0, 0).y - 100
        waitForRendering(page)
        mouseClick(head)
        compare(fixture.done, ["log w0"])
    }

    SignalSpy { id: setPageSpy; signalName: "setPageRequested" }

    function test_anEntrysLoggedSetOpensItsNotePageAndNoStatisticsAgain() {
        const page = makePage("weighted")
        const body = findChild(page, "exerciseStatisticsBody")
        const reps = findChild(page, "repsColumn")
        body.contentY = reps.mapToItem(body.contentItem, 0, 0).y - 100
        waitForRendering(page)
        setPageSpy.target = page.model.summaryActions
        setPageSpy.clear()
        mouseClick(reps)
        compare(setPageSpy.count, 1, "a set row of an entry opens the set's page")
        const statistics = findChild(page, "statisticsButton")
        verify(!statistics || !statistics.visible, "the way into these statistics would open this page again")
    }

    function test_whileLoadingThePresetNamesThePage() {
        const loading = makePage("loading")
        verify(findChild(loading, "exerciseStatisticsSkeleton").visible)
        compare(findChild(loading, "exerciseStatisticsTitle").text, "Bench Press")
    }

    function test_aFailedLoadEndsThePlaceholders() {
        const failed = makePage("error")
        verify(!findChild(failed, "exerciseStatisticsSkeleton").visible)
        compare(findChild(failed, "exerciseStatisticsErrorText").text, "The entries could not be loaded.")
    }

    function test_screenshots_data() {
        return [
            { tag: "weighted-767", kind: "weighted", width: 767 },
            { tag: "weighted-768", kind: "weighted", width: 768 },
            { tag: "weighted-1280", kind: "weighted", width: 1280 },
            { tag: "progression-767", kind: "progression", width: 767 },
            { tag: "progression-1280", kind: "progression", width: 1280 },
            { tag: "loading-1280", kind: "loading", width: 1280 },
            { tag: "error-1280", kind: "error", width: 1280 }
        ]
    }

    function test_screenshots(data) {
        if (fixture.shotPath("probe") === "")
            skip("MOVARA_STATISTICS_SHOTS names no folder")
        const page = makePage(data.kind, data.width)
        shoot(page, "exercise-" + data.tag)
        if (data.tag === "weighted-1280") {
            page.model.selectPoint(0)
            shoot(page, "exercise-weighted-tapped-1280")
            mouseClick(findChild(page, "viewDetailedRecords"))
            wait(300)
            shoot(testCase, "exercise-weighted-details-1280")
        }
        if (data.tag === "progression-1280") {
            findChild(page, "exerciseStatisticsBody").contentY = 700
            shoot(page, "exercise-progression-ring-1280")
        }
    }
}
