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

    function test_theFirstLevelPromptStatesThePrescriptionAndOpensTheChoice() {
        fixture.load(JSON.stringify({ id: "e", name: "Push-up", behavior: { repRange: "8-12" },
                                      progressions: [{ id: "knee", name: "Knee" }, { id: "full", name: "Full" }],
                                      sets: [{}] }));
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.pageWithPrompt() });
        waitForRendering(page);
        // Both arrangements hold the card; the one of this width is the shown one.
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
