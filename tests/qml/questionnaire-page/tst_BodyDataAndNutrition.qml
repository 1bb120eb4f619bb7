import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.NutritionPage
import Movara.Testing

// The body data and nutrition questions in the pager: the unit menus reach the fields, the option page moves
// on at a tap and brings the nutrition question; and the nutrition card with its results.
TestCase {
    id: testCase
    name: "BodyDataAndNutrition"
    when: windowShown
    visible: true
    width: 1024
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: flowComponent
        QuestionnaireDemoPreview { width: 1024; height: 900; pageSet: "nutrition" }
    }
    Component {
        id: previewComponent
        NutritionProgramPreview { width: 600 }
    }
    Component {
        id: fullResults
        Column {
            property alias model: model
            width: 600
            NutritionProgramPreviewModel { id: model }
            CalorieIntakeResults { objectName: "calories"; width: 600; results: model.results; compact: false }
            MacroResults { objectName: "macros"; width: 600; results: model.results; compact: false }
            SleepRecommendations { objectName: "sleepCard"; width: 600 }
        }
    }

    function shownPage(flow, index) {
        const loader = findChild(flow, "questionnairePage" + index);
        tryVerify(() => loader.item !== null && loader.opacity === 1);
        return loader.item;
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

    function chooseUnit(menu, index) {
        findChild(menu, "dropdown").activated(index);
    }

    function test_walksBodyDataOptionAndNutrition() {
        const flow = createTemporaryObject(flowComponent, testCase);
        const body = shownPage(flow, 0);
        const next = findChild(body, "continueButton");
        verify(!next.enabled);
        verify(!findChild(body, "heightInchInput").visible, "centimetres at first");

        const height = type(findChild(body, "heightInput"), "180");
        chooseUnit(findChild(body, "heightUnitMenu"), 1);
        tryCompare(height, "text", "5");
        verify(findChild(body, "heightInchInput").visible);
        compare(findChild(findChild(body, "heightInchInput"), "numberField").text, "11");
        compare(findChild(findChild(body, "heightInput"), "suffixText").text, "Feet");
        chooseUnit(findChild(body, "heightUnitMenu"), 0);
        tryCompare(height, "text", "180");

        type(findChild(body, "weightInput"), "80");
        chooseUnit(findChild(body, "weightUnitMenu"), 1);
        tryCompare(findChild(findChild(body, "weightInput"), "suffixText"), "text", "lb");
        chooseUnit(findChild(body, "weightUnitMenu"), 0);
        compare(flow.answers.value("meta.weight"), 80);

        mouseClick(findChild(findChild(body, "genderInput"), "toggleSegment0"));
        type(findChild(body, "ageInput"), "30");
        tryVerify(() => next.enabled, 1000, "gender and age answer the page");
        verify(findChild(body, "privacyNote").visible);
        mouseClick(next);

        const option = shownPage(flow, 1);
        verify(findChild(option, "selectToContinue").visible);
        verify(findChild(option, "bmiChart").visible, "the body data give an index");
        compare(findChild(option, "bmiValue").text, "24.69");
        mouseClick(findChild(option, "radioOption0"));

        const nutrition = shownPage(flow, 2);
        compare(flow.answers.value("nutrition.include"), 0);
        const done = findChild(nutrition, "continueButton");
        verify(!findChild(nutrition, "currentWeightInput").visible, "the weight is known already");
        mouseClick(findChild(findChild(nutrition, "goalInput"), "radioOption0"));
        tryVerify(() => findChild(nutrition, "speedInput").visible);
        // The goal weight question grows in over 200 ms; a tap reaches it once it is there.
        const question = findChild(nutrition, "hasGoalWeightInput");
        tryVerify(() => findChild(nutrition, "goalWeightQuestionSection").height === question.height);
        mouseClick(findChild(question, "toggleSegment1"));
        tryVerify(() => findChild(nutrition, "goalWeightSection").height === findChild(nutrition, "goalWeightInput").height);
        type(findChild(nutrition, "goalWeightInput"), "72");
        tryVerify(() => findChild(nutrition, "goalWeightFeedback") !== null);
        verify(findChild(findChild(nutrition, "goalWeightFeedback"), "noteText").text.startsWith("\u{1F4AA} Losing 8 kg"));
        verify(!done.enabled, "no activity yet");
        mouseClick(findChild(findChild(nutrition, "activityInput"), "radioOption1"));
        tryVerify(() => done.enabled);

        mouseClick(findChild(flow, "questionnaireBack"));
        const again = shownPage(flow, 1);
        verify(findChild(again, "radioOption0").chosen, "the stored answer shows");
        verify(findChild(again, "continueButton").visible);
    }

    function test_previewInvitesThenSummarises() {
        const answers = holder.answers.deepCopy();
        answers.removeValue("meta");
        const card = createTemporaryObject(previewComponent, testCase, { questionnaire: answers });
        verify(findChild(card, "nutritionPrompt").visible);
        verify(!findChild(card, "nutritionSummary").visible);
        let asked = 0;
        card.editRequested.connect(() => ++asked);
        mouseClick(findChild(card, "nutritionPrompt"));
        compare(asked, 1);

        answers.setValue("meta.gender", 0);
        answers.setValue("meta.age", 30);
        answers.setValue("meta.height", 180);
        answers.setValue("meta.weight", 80);
        answers.setValue("nutrition.goal", 1);
        tryVerify(() => findChild(card, "nutritionSummary").visible);
        verify(findChild(card, "calorieGoal").text.endsWith(" kcal"));
        verify(!findChild(card, "calorieFigures").visible, "maintenance shows the main figure only");
        verify(!findChild(card, "calorieExplanation").visible, "the card is compact");
    }

    function test_explanationsCollapseAndExpand() {
        const answers = holder.answers.deepCopy();
        answers.setValue("meta.gender", 0);
        answers.setValue("meta.age", 30);
        answers.setValue("meta.height", 180);
        answers.setValue("meta.weight", 80);
        answers.setValue("nutrition.goal", 0);
        answers.setValue("nutrition.dietIntensity", 0);
        const view = createTemporaryObject(fullResults, testCase);
        view.model.questionnaire = answers;
        const calories = findChild(view, "calories");
        verify(findChild(calories, "weeklyLoss").visible);
        const explanation = findChild(findChild(calories, "calorieExplanation"), "explanationText");
        verify(explanation.truncated, "collapsed to three lines");
        const toggle = findChild(findChild(calories, "calorieExplanation"), "explanationToggle");
        compare(toggle.text, "show more");
        mouseClick(toggle);
        tryVerify(() => !explanation.truncated);
        compare(toggle.text, "show less");
        mouseClick(toggle);
        tryVerify(() => explanation.truncated);
        verify(findChild(findChild(view, "sleepCard"), "explanationText").lineCount <= 5);
    }
}
