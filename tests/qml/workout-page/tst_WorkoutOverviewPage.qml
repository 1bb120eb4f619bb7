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
        compare(findChild(made.page, "exerciseCount").text, "4 Exercises");
    }
}
