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

    function shownChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible)
                continue;
            if (child.objectName === name)
                return child;
            const found = shownChild(child, name);
            if (found !== null)
                return found;
        }
        return null;
    }

    function childrenNamed(item, name, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            childrenNamed(child, name, found);
        }
        return found;
    }

    function test_onlyTheArrangementOfTheWindowsWidthIsMade() {
        fixture.load(JSON.stringify({ id: "e", name: "Dip", sets: [{ reps: 8 }] }));
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.page() });
        waitForRendering(page);
        const window = testCase.Window.window;
        const narrow = window.width;
        const rows = [{ width: narrow, layout: page.model.layoutFor(narrow) }, { width: 1600, layout: "desktop" },
                      { width: narrow, layout: page.model.layoutFor(narrow) }];
        for (const row of rows) {
            window.width = row.width;
            tryCompare(page, "layout", row.layout);
            const summaries = childrenNamed(page, "exerciseSummary", []);
            compare(summaries.length, 1, row.layout + ": one set card, not one per arrangement");
            verify(summaries[0].visible);
            compare(childrenNamed(page, "exercisePreview", []).length, 1, row.layout + ": one video area");
        }
        verify(page.height > 0);
    }

    function test_theFirstLevelPromptStatesThePrescriptionAndOpensTheChoice() {
        fixture.load(JSON.stringify({ id: "e", name: "Push-up", behavior: { repRange: "8-12" },
                                      progressions: [{ id: "knee", name: "Knee" }, { id: "full", name: "Full" }],
                                      sets: [{}] }));
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.pageWithPrompt() });
        waitForRendering(page);
        // The card of the arrangement this width shows.
        const card = shownChild(page, "initialProgressionSelection");
        verify(card !== null);
        verify(card.height > 0);
        compare(findChild(card, "initialProgressionSummary").text,
                "Choose the hardest Progression you can do for 8-12 Reps.");
        if (fixture.screenshotDir() !== "")
            grabImage(page).save(fixture.screenshotDir() + "/initial-progression-prompt.png");
        mouseClick(findChild(card, "initialProgressionSelect"));
        compare(fixture.choicesOpened(), 1);
    }
}
