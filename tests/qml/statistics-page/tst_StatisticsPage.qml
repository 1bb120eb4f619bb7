import QtQuick
import QtTest
import Movara.Shared
import Movara.StatisticsPage
import Movara.Testing
import Movara.Texts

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
        if (Texts.locale !== "en") {
            Texts.setLocale("en")
            tryCompare(Texts, "locale", "en")
        }
        fixture.clear()
        fixture.female = false
        Theme.dark = false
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

    // In a narrow column (a client's page) and in German the count wraps, and both buttons stay on the page.
    function test_theButtonsStayInsideANarrowColumnInEveryLanguage() {
        for (const locale of ["en", "de", "fr"]) {
            Texts.setLocale(locale)
            tryCompare(Texts, "locale", locale)
            const page = makePage("history", 340)
            tryCompare(findChild(page, "loggedExercisesRepeater"), "count", 5)
            for (const name of ["searchExercisesButton", "viewAllExercisesButton"]) {
                const button = findChild(page, name)
                const right = button.mapToItem(page, button.width, 0).x
                verify(right <= page.width, locale + ": " + name + " ends at " + right + " of " + page.width)
            }
            const more = findChild(page, "moreExercisesLogged")
            verify(more.width > 0 && more.contentWidth <= more.width + 1, locale + ": the count fits its place")
        }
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
        tryVerify(() => {
            const error = findChild(page, "statisticsError")
            return error === null || !error.visible
        }, 5000, "the error goes once the retry loads")
        compare(fixture.rangeReads(), 2)
        tryCompare(findChild(page, "statisticsSections"), "y", Theme.spacing.s, 5000,
                   "the sections move up into the error row's place")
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
        const heatMap = findChild(overview, "muscleGroupHeatMap")
        const records = findChild(overview, "recentNewPersonalRecords")
        const logged = findChild(overview, "loggedExercisesSection")
        verify(records.visible && records.height > 0)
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

    Component {
        id: scrolledOverviewComponent
        Flickable {
            id: flick
            required property StatisticsPageViewModel model
            required property bool onDemand
            width: 400
            height: 300
            contentHeight: overview.implicitHeight
            ExerciseEntriesStatisticsOverview {
                id: overview
                width: flick.width
                model: flick.model
                rowsOnDemand: flick.onDemand
            }
        }
    }

    // A row's content (its thumbnail and texts) is made only once the page scrolls to it where the page asks
    // for it (a client's page, where the rows stand below the first screen); the row and its name are there at
    // once, in the height its content takes, and the statistics tab makes every row's content with the page.
    function test_rowsOnDemandAreMadeAsThePageScrollsToThem_data() {
        return [{ tag: "on demand", onDemand: true }, { tag: "with the page", onDemand: false }]
    }

    function test_rowsOnDemandAreMadeAsThePageScrollsToThem(data) {
        const flick = createTemporaryObject(scrolledOverviewComponent, testCase,
                                            { model: fixture.page("history"), onDemand: data.onDemand })
        waitForRendering(flick)
        tryCompare(findChild(flick, "loggedExercisesRepeater"), "count", 5)
        const rows = ["p0", "p1", "p2", "p3", "p4"].map(id => findChild(flick, "presetStatisticsRow_" + id))
        for (const row of rows) {
            verify(row, "every row is there from the start")
            verify(row.mapToItem(flick.contentItem, 0, 0).y > flick.height, "the rows stand below the first screen")
            compare(findChild(row, "countsText") !== null, !data.onDemand, row.objectName + "'s content")
        }
        const heights = rows.map(row => row.height)
        verify(heights.every(height => height >= 80), "an unmade row keeps a thumbnail's height: " + heights)

        flick.contentY = rows[0].mapToItem(flick.contentItem, 0, 0).y
        tryVerify(() => findChild(rows[0], "countsText") !== null, 2000, "the row scrolled to is made")
        compare(findChild(rows[0], "countsText").text, "21 sets, 7 exercise entries")
        compare(rows.map(row => row.height), heights, "a row made as it comes keeps its height")
        if (data.onDemand)
            verify(findChild(rows[4], "countsText") === null, "the last row, still below the view, is not made")
        mouseClick(rows[0])
        compare(fixture.done, ["open p0"])
    }

    // The sheet of the heat map, once the tap has opened it.
    function openSheetAt(page, figureName, region) {
        const figure = findChild(page, figureName)
        verify(figure)
        const point = figure.regionTapPoint(region)
        mouseClick(figure, point.x, point.y)
        const sheet = findChild(page, "muscleGroupDetailsSheet")
        tryCompare(sheet, "opened", true)
        return sheet
    }

    function test_aTapOnAMuscleOpensItsSheetAndOutlinesTheGroup() {
        const page = makePage("history")
        const back = findChild(page, "heatMapBackFigure")
        compare(back.regionFill(4) !== back.regionFill(42), true, "the hamstrings are trained")
        const sheet = openSheetAt(page, "heatMapBackFigure", 4)
        for (const region of [4, 5, 28, 29])
            verify(back.isRegionOutlined(region), "region " + region)
        verify(!back.isRegionOutlined(10))
        compare(findChild(sheet.contentItem, "muscleGroupName").text, "Hamstrings")
        compare(findChild(sheet.contentItem, "sheetBlockText").text,
                "Trained 12 sets in the last 1 Month with the following exercises")
        const row = findChild(sheet.contentItem, "presetStatisticsRow_p3")
        verify(row && row.visible)
        mouseClick(row)
        compare(fixture.done, ["open p3"])

        sheet.close()
        tryVerify(() => !back.isRegionOutlined(4), 3000, "closing clears the outline")
        compare(page.model.heatMap.selectedRegion, -1)
        verify(!page.model.heatMap.hasSelection)
    }

    function test_aGroupNothingTrainedSaysSo() {
        const page = makePage("history")
        const sheet = openSheetAt(page, "heatMapBackFigure", 24)
        const notTrained = findChild(sheet.contentItem, "notTrained")
        verify(notTrained.visible)
        compare(notTrained.text, "Not trained in the last 1 Month")
        sheet.close()
    }

    function test_theFilterAndTheTimeFrameReachTheState() {
        const page = makePage("history")
        const summary = findChild(page, "heatMapSummary")
        compare(summary.text, "28 workouts, 28 exercises, 84 sets in the last 1 Month")
        const front = findChild(page, "heatMapFrontFigure")
        const chest = front.regionFill(5)
        mouseClick(findChild(page, "heatMapFilter_2"))
        compare(page.model.heatMap.filterIndex, 2)
        verify(front.regionFill(5) !== chest, "only stretched kinds are tinted")
        compare(summary.text, "28 workouts, 28 exercises, 84 sets in the last 1 Month")
    }

    function test_aRecordCardOpensItsPresetsStatistics() {
        const page = makePage("history")
        compare(findChild(page, "recentRecordsTitle").text, "New Personal Records")
        const card = findChild(page, "recentRecordCard_1")
        verify(card)
        mouseClick(card)
        compare(fixture.done, ["open p2"])
    }

    function test_theJourneysAndRecordsShowOnlyWithContent_data() {
        return [
            { tag: "history", kind: "history", shown: true, cards: 3 },
            { tag: "empty", kind: "empty", shown: false, cards: 0 }
        ]
    }

    function test_theJourneysAndRecordsShowOnlyWithContent(data) {
        const page = makePage(data.kind)
        compare(findChild(page, "evolutionJourneyPreviews").visible, data.shown)
        compare(findChild(page, "recentNewPersonalRecords").visible, data.shown)
        compare(findChild(page, "journeyCards").count, data.cards)
        if (data.shown)
            compare(findChild(page, "exerciseJourneysTitle").text, "Exercise Journeys")
    }

    function test_heatMapScreenshots_data() {
        return [
            { tag: "male-800", width: 800, female: false, dark: false, sheet: false },
            { tag: "female-991", width: 991, female: true, dark: false, sheet: false },
            { tag: "male-992", width: 992, female: false, dark: false, sheet: false },
            { tag: "female-1280", width: 1280, female: true, dark: false, sheet: false },
            { tag: "dark-1280", width: 1280, female: false, dark: true, sheet: false },
            { tag: "dark-female-800", width: 800, female: true, dark: true, sheet: false },
            { tag: "sheet-800", width: 800, female: false, dark: false, sheet: true },
            { tag: "sheet-1280", width: 1280, female: false, dark: true, sheet: true }
        ]
    }

    function test_heatMapScreenshots(data) {
        if (fixture.shotPath("probe") === "")
            skip("MOVARA_STATISTICS_SHOTS names no folder")
        Theme.dark = data.dark
        fixture.female = data.female
        const page = makePage("history", data.width)
        if (data.sheet) {
            const sheet = openSheetAt(page, "heatMapFrontFigure", 40)
            wait(400)
            shoot(page, "heatmap-" + data.tag)
            sheet.close()
            return
        }
        shoot(page, "heatmap-" + data.tag)
    }

    // Scrolls the list to the distance from its end. Its length is known only for the rows it has made, so
    // the place is taken again once the rows around it are there.
    function scrollToEnd(body, distance) {
        body.followsTop = false
        for (let i = 0; i < 3; ++i) {
            body.contentY = body.originY + body.contentHeight - body.height - distance
            body.forceLayout()
        }
    }

    function test_scrollingNearTheEndLoadsOnePageOnce() {
        const page = makePage("history")
        const body = findChild(page, "statisticsBody")
        tryVerify(() => body.contentHeight > body.height)
        // The list knows its length only for the rows it has made: near the end, those are all made.
        body.followsTop = false
        const left = () => body.originY + body.contentHeight - body.height - body.contentY
        while (left() > 400) {
            body.contentY += Math.min(200, left() - 400)
            body.forceLayout()
        }
        compare(fixture.historyPageLoads, 0)
        scrollToEnd(body, 150)
        compare(fixture.historyPageLoads, 0)
        scrollToEnd(body, 50)
        compare(fixture.historyPageLoads, 1)
        scrollToEnd(body, 0)
        compare(fixture.historyPageLoads, 1, "one page at a time")
        fixture.finishHistoryPage(false)
        scrollToEnd(body, 10)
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

    // Scrolls the page's list to the timeline's header.
    function showTimeline(page) {
        const body = findChild(page, "statisticsBody")
        const header = findChild(page, "timelineHeader")
        tryVerify(() => header.visible)
        body.followsTop = false // as a user's scroll does
        body.contentY = header.mapToItem(body.contentItem, 0, 0).y - 40
        waitForRendering(page)
        return body
    }

    function test_theTimelineListsWorkoutsTheSubmissionAndThePhoto() {
        const page = makePage("history")
        const rows = page.model.timeline.rows
        tryCompare(rows, "count", 30)
        showTimeline(page)
        const newest = findChild(page, "timelineRow_w:w1")
        verify(newest)
        compare(findChild(newest, "timelineRowTitle").text, "Workout w1")
        verify(findChild(newest, "timelineMediaStrip"), "the filmed set makes a tile")
        const submission = findChild(page, "timelineRow_r:sub")
        compare(findChild(submission, "timelineRowLabel").text, "  \u00b7  Submission")
        compare(findChild(submission, "timelineRecordingSubtitle").text, "Push-up \u00b7 8 reps \u00b7 1 mistake detected")
        verify(findChild(page, "timelineRow_p:ph1"))
        mouseClick(findChild(newest, "timelineRowTitle"))
        mouseClick(findChild(submission, "timelineRowTitle"))
        compare(fixture.done, ["log w1", "set sub/sub-s0"])
    }

    function test_theToggleSwitchesToTheCalendarOfToday() {
        const page = makePage("history")
        tryCompare(page.model.timeline.rows, "count", 30)
        showTimeline(page)
        mouseClick(findChild(page, "timelineCalendarSegment"))
        verify(page.model.timeline.isCalendar)
        const calendar = findChild(page, "activityCalendar")
        tryVerify(() => calendar && calendar.visible)
        compare(findChild(calendar, "calendarSelectedDate").text, "Today")
        compare(findChild(calendar, "calendarMonthTitle").text, "June 2024")
        tryCompare(page.model.timeline.calendar.dayRows, "count", 9, 5000, "the submission, the photo and seven workouts of the day in Berlin")
        // The list makes its header again for the day's rows, and the taller header moved it.
        waitForRendering(page)
        showTimeline(page)
        mouseClick(findChild(page, "timelineListSegment"))
        verify(!page.model.timeline.isCalendar)
    }

    function test_anEmptyTimelineSaysSoInBothViews() {
        const page = makePage("empty")
        showTimeline(page)
        verify(findChild(page, "timelineEmpty").visible)
        compare(findChild(page, "timelineTitle").text, "Latest Activities")
        compare(page.model.timeline.emptyText, "No Activities Yet!")
        mouseClick(findChild(page, "timelineCalendarSegment"))
        verify(findChild(page, "timelineEmpty").visible)
        verify(findChild(page, "timelineViewToggle").visible)
    }

    function test_timelineScreenshots_data() {
        return [
            { tag: "list-800", kind: "history", width: 800, calendar: false },
            { tag: "list-1280", kind: "history", width: 1280, calendar: false },
            { tag: "calendar-800", kind: "history", width: 800, calendar: true },
            { tag: "calendar-1280", kind: "history", width: 1280, calendar: true },
            { tag: "empty-1280", kind: "empty", width: 1280, calendar: false }
        ]
    }

    function test_timelineScreenshots(data) {
        if (fixture.shotPath("probe") === "")
            skip("MOVARA_STATISTICS_SHOTS names no folder")
        const page = makePage(data.kind, data.width)
        if (data.kind === "history")
            tryCompare(page.model.timeline.rows, "count", 30)
        if (data.calendar)
            page.model.timeline.showCalendar()
        showTimeline(page)
        wait(300)
        // Once more: the calendar grew the header above the rows.
        showTimeline(page)
        shoot(page, "timeline-" + data.tag)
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
