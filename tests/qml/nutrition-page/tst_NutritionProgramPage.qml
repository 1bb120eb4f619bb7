import QtQuick
import QtTest
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage
import Movara.NutritionPage
import Movara.Testing

// The full nutrition page with its data editor: a change is asked about on back and dropped on Discard; a
// save without an age shows what is missing; a complete save closes the editor, keeps the answers and says so.
// Wide, where the tab bar would otherwise take the title bar and its buttons.
TestCase {
    id: testCase
    name: "NutritionProgramPage"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: pageComponent
        NutritionProgramPage { width: 1600; height: 900; windowWidth: 1600 }
    }

    function type(input, text) {
        const field = findChild(input, "numberField");
        mouseClick(field);
        field.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
        return field;
    }

    function openEditor(page) {
        tryVerify(() => !findChild(page, "nutritionStack").busy);
        mouseClick(findChild(page, "editButton"));
        tryVerify(() => findChild(page, "editNutritionData") !== null && page.editing);
        const editor = findChild(page, "editNutritionData");
        tryVerify(() => findChild(editor, "goalWeightInput") !== null);
        // The stack takes no input while it moves.
        tryVerify(() => !findChild(page, "nutritionStack").busy);
        return editor;
    }

    function answersWithoutAge() {
        const answers = holder.answers.deepCopy();
        answers.setValue("meta.gender", 0);
        answers.setValue("meta.height", 180);
        answers.setValue("meta.weight", 80);
        answers.setValue("nutrition.goal", 0);
        answers.setValue("nutrition.hasGoalWeight", 1);
        answers.setValue("nutrition.goalWeight", 75);
        return answers;
    }

    function test_backWithAChangeAsksAndDiscardLeavesTheAnswersAsTheyWere() {
        const answers = answersWithoutAge();
        const page = createTemporaryObject(pageComponent, testCase, { questionnaire: answers });
        let editor = openEditor(page);
        mouseClick(findChild(editor, "appBarBack"));
        tryVerify(() => !page.editing, 2000, "no change: back leaves at once");

        editor = openEditor(page);
        type(findChild(editor, "goalWeightInput"), "70");
        compare(editor.model.data.value("nutrition.goalWeight"), 70);
        mouseClick(findChild(editor, "appBarBack"));
        const dialog = findChild(editor, "discardDialog");
        tryVerify(() => dialog.opened);
        mouseClick(findChild(dialog, "cancelButton"));
        tryVerify(() => !dialog.visible);
        verify(page.editing, "Cancel stays in the editor");
        compare(editor.model.data.value("nutrition.goalWeight"), 70, "with the change");

        mouseClick(findChild(editor, "appBarBack"));
        tryVerify(() => dialog.opened);
        mouseClick(findChild(dialog, "confirmButton"));
        tryVerify(() => !page.editing);
        compare(answers.value("nutrition.goalWeight"), 75, "Discard keeps nothing");
    }

    function test_saveNeedsTheAgeThenClosesKeepsAndSaysSo() {
        const answers = answersWithoutAge();
        const page = createTemporaryObject(pageComponent, testCase, { questionnaire: answers });
        verify(!page.model.results.hasCalories);
        const editor = openEditor(page);
        mouseClick(findChild(editor, "doneButton"));
        wait(50);
        verify(page.editing, "done never closes the editor by itself");
        verify(editor.model.showValidationErrors);
        tryVerify(() => findChild(editor, "ageRequired").shown);

        type(findChild(editor, "ageInput"), "30");
        mouseClick(findChild(editor, "doneButton"));
        tryVerify(() => !page.editing);
        compare(answers.value("meta.age"), 30);
        verify(page.model.results.hasCalories);
        const calories = findChild(page, "calorieResults");
        tryVerify(() => calories.visible);
        const bar = findChild(page, "successSnackbar");
        tryVerify(() => bar.visible && bar.message === "Nutrition Program Updated");
    }

    // A save its opener could not keep (no personal program) once closed the editor and said it was updated.
    function test_aSaveTheOpenerCouldNotKeepLeavesTheEditorOpen() {
        const save = fixture.unkeptNutritionSave(answersWithoutAge());
        const page = createTemporaryObject(pageComponent, testCase, { questionnaire: save.answers, answersSave: save });
        const editor = openEditor(page);
        type(findChild(editor, "ageInput"), "30");
        mouseClick(findChild(editor, "doneButton"));
        tryVerify(() => !save.busy);
        wait(100);
        verify(page.editing, "the editor stays open on the answers");
        verify(!save.answers.value("meta.age"), "the page's answers stay as they were");
        const bar = findChild(page, "successSnackbar");
        verify(!bar || !bar.visible, "nothing says it was updated");
    }

    SignalSpy { id: leftSpy; signalName: "closed" }
    SignalSpy { id: savedSpy; signalName: "saved" }

    // Opened for the editor alone (the card's invitation): back and a complete save both leave the page.
    function test_theEditorAloneLeavesThePageOnBackAndOnSave() {
        const answers = answersWithoutAge();
        const page = createTemporaryObject(pageComponent, testCase, { questionnaire: answers, opensEditor: true });
        leftSpy.target = page;
        savedSpy.target = page;
        leftSpy.clear();
        savedSpy.clear();
        verify(page.editing, "the editor stands at once");
        let editor = findChild(page, "editNutritionData");
        tryVerify(() => findChild(editor, "ageInput") !== null);
        mouseClick(findChild(editor, "appBarBack"));
        compare(leftSpy.count, 1, "back without a change leaves the page");
        compare(savedSpy.count, 0);
        page.visible = false;

        const again = createTemporaryObject(pageComponent, testCase, { questionnaire: answers, opensEditor: true });
        leftSpy.target = again;
        savedSpy.target = again;
        leftSpy.clear();
        editor = findChild(again, "editNutritionData");
        tryVerify(() => findChild(editor, "ageInput") !== null);
        waitForRendering(again);
        type(findChild(editor, "ageInput"), "30");
        compare(editor.model.data.value("meta.age"), 30);
        mouseClick(findChild(editor, "doneButton"));
        compare(savedSpy.count, 1);
        compare(leftSpy.count, 1, "a save leaves the page too");
        compare(answers.value("meta.age"), 30, "the opener's answers keep the save");
    }
}
