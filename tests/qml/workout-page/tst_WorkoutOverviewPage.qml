import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The overview of a running workout: tiles report their page index, an excluded exercise asks before it
// opens, and moving or deleting a row keeps the exercise in play.
TestCase {
    id: testCase
    name: "WorkoutOverviewPage"
    when: windowShown
    visible: true
    width: 600
    height: 1400

    Component { id: fixtureComponent; OverviewFixture { } }
    Component { id: pageComponent; WorkoutOverviewPage { width: 600; height: 1400 } }
    // The warm-up list in a viewport that shows about its first row.
    Component {
        id: warmupViewport
        Flickable {
            id: viewport
            required property WarmupExercisePlayerViewModel model
            width: 400
            height: 100
            contentHeight: warmupList.height
            WarmupExercisePlayerExercisesView { id: warmupList; width: 400; model: viewport.model }
        }
    }

    function makePage() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.overview() });
        waitForRendering(page);
        return { fixture: fixture, page: page };
    }

    // The n-th tile of that kind inside the overview's row (a superset's row holds one per member).
    function tapTile(page, row, objectName, occurrence) {
        let found = [];
        const collect = (item) => {
            if (item.objectName === objectName)
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i]);
        };
        const rowItem = findChild(page, "overviewRow_" + row);
        verify(rowItem, "row " + row);
        collect(rowItem);
        found.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y);
        verify(found.length > occurrence, objectName);
        mouseClick(found[occurrence]);
    }

    function test_tilesReportTheirPageIndex_data() {
        // The superset's three members are pages 0 to 2, the warm-up block page 3, the selected
        // alternative page 4; the exercise left out has none, so the last one is page 5.
        return [{ tag: "superset member", row: 0, tile: "baseExercisePreview", occurrence: 1, page: 1 },
                { tag: "warm-up block", row: 1, tile: "warmupExercisePreview", occurrence: 0, page: 3 },
                { tag: "after the excluded one", row: 4, tile: "baseExercisePreview", occurrence: 0, page: 5 }];
    }
    function test_tilesReportTheirPageIndex(data) {
        const made = makePage();
        tapTile(made.page, data.row, data.tile, data.occurrence);
        compare(made.fixture.openedPage, data.page);
    }

    function test_anExcludedExerciseAsksBeforeItOpens() {
        const made = makePage();
        made.fixture.includeAnswer = false;
        tapTile(made.page, 3, "baseExercisePreview", 0);
        compare(made.fixture.includeQuestions, 1);
        compare(made.fixture.openedPage, -1);
        made.fixture.includeAnswer = true;
        tapTile(made.page, 3, "baseExercisePreview", 0);
        // Included now, it takes page 5 of its own.
        tryCompare(made.fixture, "openedPage", 5);
    }

    function test_moveAndDeleteKeepTheExerciseInPlay() {
        const made = makePage();
        made.fixture.goTo(4);
        made.page.model.reorder(4, 0);
        compare(made.fixture.exerciseName(0), "Biceps Curl");
        compare(made.fixture.currentName(), "Biceps Curl");
        made.page.model.remove(1);
        compare(made.fixture.exerciseCount(), 4);
        compare(made.fixture.currentName(), "Biceps Curl");
        // Four entries left, the members of its supersets each counted.
        compare(findChild(made.page, "exerciseCount").text, "6 Exercises");
    }

    // Long press, then move the pointer in steps (the row follows it) and let go, from the middle of one
    // shown row to the middle of another.
    function dragRow(page, from, to) {
        const list = findChild(page, "overviewList")
        const fromRow = list.itemAtIndex(from)
        const toRow = list.itemAtIndex(to)
        const start = fromRow.mapToItem(page, fromRow.width / 2, fromRow.height / 2)
        const end = toRow.mapToItem(page, toRow.width / 2, toRow.height / 2)
        mousePress(page, start.x, start.y)
        wait(1000)
        for (let step = 1; step <= 10; ++step)
            mouseMove(page, start.x, start.y + (end.y - start.y) * step / 10)
        mouseRelease(page, end.x, end.y)
        waitForRendering(page)
    }

    function test_dragAfterALongPressMovesTheRowAndAPlainDragDoesNot() {
        const made = makePage()
        made.fixture.goTo(4)
        const list = findChild(made.page, "overviewList")
        dragRow(made.page, 4, 0)
        compare(made.fixture.exerciseName(0), "Biceps Curl")
        compare(made.fixture.currentName(), "Biceps Curl")
        compare(made.fixture.exerciseName(1), "Push Pull")
        compare(list.interactive, true)

        // Down to the end; the player counts the moved row itself.
        dragRow(made.page, 0, 4)
        compare(made.fixture.exerciseName(4), "Biceps Curl")
        compare(made.fixture.exerciseName(0), "Push Pull")
        compare(made.fixture.currentName(), "Biceps Curl")

        // Without the long press the drag is the list's.
        const row = list.itemAtIndex(1)
        mouseDrag(row, row.width / 2, 10, 0, 200)
        compare(made.fixture.exerciseName(1), "Warm-up")
        compare(list.interactive, true)
    }

    function test_theTutorButtonOpensThePresetOfAnExerciseThatHasOne() {
        const made = makePage()
        const buttons = []
        const collect = (item) => {
            if (item.objectName === "presetTutorButton")
                buttons.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(findChild(made.page, "overviewList"))
        // Only the curl has a preset.
        compare(buttons.filter(b => b.visible).length, 1)
        mouseClick(buttons.find(b => b.visible))
        compare(made.fixture.openedPreset, "curl-preset")
        compare(made.fixture.openedPage, -1)
    }

    function test_theWarmupListScrollsToTheMemberInPlayOnce() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const model = fixture.warmup()
        fixture.goTo(1)
        const viewport = createTemporaryObject(warmupViewport, testCase, { model: model })
        waitForRendering(viewport)
        compare(viewport.contentY, 0)

        // The third row's far edge comes to the viewport's far edge.
        model.tapBadge(2)
        const third = findChild(viewport, "warmupRow_2")
        tryCompare(viewport, "contentY", third.y + third.height - viewport.height)
        verify(viewport.contentY > 0)
        compare(model.pendingScrollRow, -1)

        // A row above the visible area scrolls nothing.
        const scrolled = viewport.contentY
        model.tapBadge(0)
        compare(model.pendingScrollRow, -1)
        compare(viewport.contentY, scrolled)

        // A member that came into play while no list was shown is scrolled to by the next list.
        const later = createTemporaryObject(fixtureComponent, testCase)
        const unshown = later.warmup()
        later.goTo(1)
        unshown.tapBadge(2)
        compare(unshown.pendingScrollRow, 2)
        const next = createTemporaryObject(warmupViewport, testCase, { model: unshown })
        const row = findChild(next, "warmupRow_2")
        tryCompare(next, "contentY", row.y + row.height - next.height)
        compare(unshown.pendingScrollRow, -1)
    }
}
