import QtQuick
import QtQuick.Controls.Material
import QtTest
import Movara.Shared
import Movara.WorkoutPage
import Movara.Testing

// The views under a running exercise: the progression card's steps, the action row, the options block's
// recording toggle and settings, and the note history's way to a workout's log.
TestCase {
    id: testCase
    name: "ExerciseActions"
    when: windowShown
    visible: true
    width: 800
    height: 900

    ExerciseActionsFixture { id: fixture }

    Component { id: previewComponent; NextPrevProgressionPreview { width: 450 } }
    Component { id: actionsComponent; ExercisePlayerActions { width: 800 } }
    Component { id: optionsComponent; BelowExercisePlayerOptions { width: 400 } }
    Component { id: historyComponent; ExerciseNoteHistoryPage { width: 800; height: 900 } }
    Component { id: flatButtonComponent; Button { flat: true } }

    function loadLevels(selected) {
        fixture.load(JSON.stringify({ id: "e", name: "Row", sets: [{}], selectedProgressionId: selected,
                                      progressions: [{ id: "a", name: "A" }, { id: "b", name: "B" },
                                                     { id: "c", name: "C" }] }));
    }

    function test_progressAndRegressChangeTheSelectionAndTheCard() {
        loadLevels("b");
        const card = createTemporaryObject(previewComponent, testCase, { model: fixture.preview() });
        waitForRendering(card);
        verify(findChild(card, "progressionDivider").visible);
        mouseClick(findChild(card, "progress"));
        compare(fixture.selectedProgressionId(), "c");
        tryCompare(findChild(card, "progress"), "visible", false);
        compare(findChild(card, "progressionDivider").visible, false);
        compare(findChild(card, "regressName").text, "B");
        mouseClick(findChild(card, "regress"));
        mouseClick(findChild(card, "regress"));
        compare(fixture.selectedProgressionId(), "a");
        tryCompare(findChild(card, "regress"), "visible", false);
        compare(findChild(card, "progressName").text, "B");
    }

    function test_theActionRowStepsTheLevel() {
        loadLevels("a");
        const row = createTemporaryObject(actionsComponent, testCase, { model: fixture.actions() });
        waitForRendering(row);
        compare(findChild(row, "action_regress"), null);
        mouseClick(findChild(row, "action_progress"));
        compare(fixture.selectedProgressionId(), "b");
        tryVerify(() => findChild(row, "action_regress") !== null);
    }

    function test_theRecordingToggleFlipsThePreferenceAndItsLabel() {
        fixture.load(JSON.stringify({ id: "e", name: "Row", sets: [{}] }));
        const options = createTemporaryObject(optionsComponent, testCase, { model: fixture.options() });
        waitForRendering(options);
        const toggle = findChild(options, "recordingToggle");
        const before = fixture.recordForm();
        compare(toggle.text, before ? "Stop Recording" : "Record Exercise Sets");
        mouseClick(toggle);
        compare(fixture.recordForm(), !before);
        tryCompare(toggle, "text", before ? "Record Exercise Sets" : "Stop Recording");
        mouseClick(toggle);
        compare(fixture.recordForm(), before);
        tryCompare(toggle, "text", before ? "Stop Recording" : "Record Exercise Sets");
    }

    function test_playerSettingsOpenAndTheirCloseRebuildsTheBlock() {
        fixture.load(JSON.stringify({ id: "e", name: "Row", sets: [{}], disableReplaceExercise: true }));
        const options = createTemporaryObject(optionsComponent, testCase, { model: fixture.options() });
        waitForRendering(options);
        compare(findChild(options, "swapExercise").visible, false);
        mouseClick(findChild(options, "workoutSettingsButton"));
        compare(fixture.settingsOpened, 1);
        compare(options.model.builds, 0);
        fixture.closeSettings();
        tryCompare(options.model, "builds", 1);
    }

    function test_viewWorkoutLogOpensTheLogOfThatEntry() {
        fixture.load(JSON.stringify({ id: "e", name: "Row", sets: [{}] }));
        const page = createTemporaryObject(historyComponent, testCase, { model: fixture.history() });
        tryCompare(page.model, "content", "list");
        const item = findChild(page, "noteHistoryItem_0");
        verify(item);
        waitForRendering(page);
        mouseClick(findChild(item, "viewWorkoutLog"));
        compare(fixture.openedLog, "thread-1");
    }

    // The rows draw their log button as plain text: it must measure as the styled flat button it stands for.
    function test_theLogButtonOfARowMeasuresAsAFlatButton() {
        fixture.load(JSON.stringify({ id: "e", name: "Row", sets: [{}] }));
        const page = createTemporaryObject(historyComponent, testCase, { model: fixture.history() });
        tryCompare(page.model, "content", "list");
        const logButton = findChild(findChild(page, "noteHistoryItem_0"), "viewWorkoutLog");
        verify(logButton);
        const flat = createTemporaryObject(flatButtonComponent, page, { text: logButton.text });
        compare(logButton.height, flat.implicitHeight);
        compare(logButton.leftPadding, flat.leftPadding);
        compare(logButton.rightPadding, flat.rightPadding);
        fuzzyCompare(logButton.width, flat.implicitWidth, 1);
        compare(logButton.font.family, flat.font.family);
        compare(logButton.font.pixelSize, flat.font.pixelSize);
        compare(logButton.font.weight, flat.font.weight);
        compare(logButton.font.capitalization, flat.font.capitalization);
        compare(logButton.font.letterSpacing, flat.font.letterSpacing);
    }
}
