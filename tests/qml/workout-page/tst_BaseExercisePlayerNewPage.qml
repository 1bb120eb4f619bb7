import QtQuick
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The page of a running exercise: its rows follow the sets, "Add Set" appends one, and the summary shows
// what was done.
TestCase {
    id: testCase
    name: "BaseExercisePlayerNewPage"
    when: windowShown
    visible: true
    width: 800
    height: 900

    SetRowFixture { id: fixture }

    Component {
        id: pageComponent
        BaseExercisePlayerNewPage { width: 800 }
    }

    function test_addSetAddsARowAndTheSummaryShowsTheSetsDone() {
        fixture.load(JSON.stringify({ id: "e", name: "Dip", sets: [{ reps: 8 }, {}] }));
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.page() });
        waitForRendering(page);
        const summary = findChild(page, "exerciseSummary");
        compare(summary.children.length - 1, 1); // one figure and its repeater
        compare(summary.children[0].text, "ø 8 Reps");
        mouseClick(findChild(page, "addSet"));
        compare(fixture.setCount(), 3);
        compare(page.model.rows.length, 3);
    }
}
