import QtQuick
import QtTest
import Movara.StatisticsPage
import Movara.Testing

// The statistics tab's wiring: the logged exercises, the empty and failed states, the overview's layout by
// its width, the paging on scroll, the return to the tab and the full list.
TestCase {
    id: testCase
    name: "StatisticsPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    StatisticsPageFixture { id: fixture }

    Component {
        id: pageComponent
        StatisticsPage {}
    }
    Component {
        id: overviewComponent
        ExerciseEntriesStatisticsOverview {}
    }
    Component {
        id: allComponent
        AllLoggedExercisesListItem {}
    }

    function makePage(kind, windowWidth) {
        const page = createTemporaryObject(pageComponent, testCase, {
            model: fixture.page(kind), windowWidth: windowWidth ?? testCase.width,
            width: windowWidth ?? testCase.width, height: testCase.height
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

    function test_sevenExercisesShowFiveRowsAndTheOthersCount() {
        const page = makePage("history")
        tryCompare(findChild(page, "loggedExercisesRepeater"), "count", 5)
        compare(findChild(page, "moreExercisesLogged").text, "2 more exercises logged")
        compare(findChild(page, "viewAllExercisesButton").text, "View all (7)")
        verify(findChild(page, "loggedExercisesHeader").visible)
        verify(!findChild(page, "noExercisesLogged").visible)
        verify(!findChild(page, "statisticsSkeleton").visible)
        mouseClick(findChild(page, "viewAllExercisesButton"))
        mouseClick(findChild(page, "searchExercisesButton"))
        mouseClick(findChild(page, "presetStatisticsRow_p0"))
        compare(fixture.done, ["viewAll", "search", "open p0"])
    }

    function test_nothingLoggedShowsOnlyTheEmptyLine() {
        const page = makePage("empty")
        verify(findChild(page, "noExercisesLogged").visible)
        compare(findChild(page, "noExercisesLogged").text, "No exercises logged in this period.")
        verify(!findChild(page, "loggedExercisesHeader").visible)
        verify(!findChild(page, "viewAllExercisesButton").visible)
        verify(!findChild(page, "moreExercisesLogged").visible)
        verify(findChild(page, "addVideoSubmissionButton").visible, "the coaching platform takes submissions")
        compare(findChild(page, "addVideoSubmissionButton").text, "Add Video Submission")
    }

    function test_aFailedLoadShowsItsErrorAndRetries() {
        const page = makePage("error")
        verify(findChild(page, "statisticsError").visible)
        verify(!findChild(page, "statisticsSkeleton").visible, "a failure ends the placeholders")
        compare(findChild(page, "statisticsErrorText").text,
                "The statistics could not be loaded: the back end is unavailable.")
        mouseClick(findChild(page, "statisticsRetryButton"))
        tryVerify(() => !findChild(page, "statisticsError").visible)
        compare(fixture.rangeReads(), 2)
    }

    function test_loadingShowsThePlaceholders() {
        const page = makePage("loading")
        verify(findChild(page, "statisticsSkeleton").visible)
    }

    function test_overviewLayoutByItsWidth_data() {
        return [
            { tag: "991", width: 991, side: false },
            { tag: "992", width: 992, side: true }
        ]
    }

    function test_overviewLayoutByItsWidth(data) {
        const overview = createTemporaryObject(overviewComponent, testCase, { model: fixture.page("history"), width: data.width })
        const heatMap = findChild(overview, "standIn_MuscleGroupHeatMap")
        const records = findChild(overview, "standIn_RecentNewPersonalRecordOverview")
        const logged = findChild(overview, "loggedExercisesSection")
        if (data.side) {
            compare(heatMap.y, 0)
            compare(heatMap.width, 492)
            compare(logged.x, 496)
            compare(records.x, 496)
        } else {
            compare(logged.x, 0)
            verify(heatMap.y >= records.y + records.height)
            verify(logged.y >= heatMap.y + heatMap.height)
            compare(heatMap.width, 991)
        }
    }

    function test_scrollingNearTheEndLoadsOnePageOnce() {
        const page = makePage("history")
        const body = findChild(page, "statisticsBody")
        tryVerify(() => body.contentHeight > body.height)
        body.contentY = body.contentHeight - body.height - 150
        compare(fixture.historyPageLoads, 0)
        body.contentY = body.contentHeight - body.height - 50
        compare(fixture.historyPageLoads, 1)
        body.contentY = body.contentHeight - body.height
        compare(fixture.historyPageLoads, 1, "one page at a time")
        fixture.finishHistoryPage(false)
        body.contentY = body.contentHeight - body.height - 10
        tryCompare(fixture, "historyPageLoads", 2)
    }

    function test_returningToTheTabKeepsThePageShown() {
        const page = makePage("history")
        const reads = fixture.rangeReads()
        page.enabled = false
        page.enabled = true
        verify(!findChild(page, "statisticsSkeleton").visible)
        compare(findChild(page, "loggedExercisesRepeater").count, 5)
        compare(fixture.rangeReads(), reads, "the frame's range is loaded already")
    }

    function test_theFullListShowsEveryExerciseBySets() {
        makePage("history")
        const all = createTemporaryObject(allComponent, testCase, { model: fixture.allLogged(), width: 1280, height: 800 })
        const list = findChild(all, "allLoggedExercisesList")
        tryCompare(list, "count", 7)
        compare(all.model.summaryText,
                "7 different exercises logged with a total of 84 sets completed over 28 workouts completed")
    }

    function test_screenshots_data() {
        return [
            { tag: "history-800", kind: "history", width: 800 },
            { tag: "history-991", kind: "history", width: 991 },
            { tag: "history-992", kind: "history", width: 992 },
            { tag: "history-1280", kind: "history", width: 1280 },
            { tag: "empty-1280", kind: "empty", width: 1280 },
            { tag: "error-800", kind: "error", width: 800 },
            { tag: "loading-1280", kind: "loading", width: 1280 }
        ]
    }

    function test_screenshots(data) {
        if (fixture.shotPath("probe") === "")
            skip("MOVARA_STATISTICS_SHOTS names no folder")
        const page = makePage(data.kind, data.width)
        shoot(page, "statistics-" + data.tag)
        if (data.tag === "history-1280") {
            const all = createTemporaryObject(allComponent, testCase, { model: fixture.allLogged(), width: 1280, height: 800 })
            shoot(all, "statistics-all-logged-1280")
        }
    }
}
