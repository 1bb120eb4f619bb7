import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.TolvernQuestionnaire
import Movara.Testing

// The choice questions on their own: opened with the flow's moves, and embedded in a settings screen without
// them, where no Continue shows and every tap still writes the answers.
TestCase {
    id: testCase
    name: "ChoiceQuestions"
    when: windowShown
    visible: true
    width: 700
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: goalPage
        ProgramGoalSelectionPageV4 { width: 700; height: 900 }
    }
    Component {
        id: mobilityGoalPage
        MobilityProgramGoalSelection { width: 700; height: 900 }
    }
    Component {
        id: genderPage
        GenderSelection { width: 700; height: 900 }
    }

    Component {
        id: liftCard
        ExerciseSelectionOption { width: 330 }
    }

    function test_aLongLiftTitleShrinksToNoLessThanTwelve() {
        const shortCard = createTemporaryObject(liftCard, testCase, { title: "Dips" });
        compare(findChild(shortCard, "liftTitle").fontInfo.pixelSize, 16);
        const longCard = createTemporaryObject(liftCard, testCase, { title: "Weighted Pull Ups with a Belt" });
        const size = findChild(longCard, "liftTitle").fontInfo.pixelSize;
        verify(size < 16 && size >= 12, "shrunk to " + size);
    }

    function freshAnswers() {
        const answers = holder.answers.deepCopy();
        answers.removeValue("priorities");
        answers.removeValue("meta");
        return answers;
    }

    function test_embeddedGoalPageHasNoContinueAndStillWrites() {
        const answers = freshAnswers();
        const page = createTemporaryObject(goalPage, testCase, { questionnaire: answers, showBottomNavigation: false });
        verify(!findChild(page, "continueButton").visible);
        mouseClick(findChild(page, "itemOption1"));
        compare(JSON.stringify(answers.value("priorities.goals")), '["Increase Overall Strength"]');
        tryVerify(() => findChild(page, "itemOption1").chosen);
    }

    function test_aMobilityGoalTappedTwiceIsGoneAndContinueDisabled() {
        const answers = freshAnswers();
        const page = createTemporaryObject(mobilityGoalPage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "goals" });
        const button = findChild(page, "continueButton");
        verify(!button.enabled);
        mouseClick(findChild(page, "itemOption3"));
        tryVerify(() => button.enabled);
        mouseClick(findChild(page, "itemOption3"));
        tryVerify(() => !button.enabled);
        compare(JSON.stringify(answers.value("priorities.goals")), "[]");
    }

    function test_aGenderChoiceStoresAndMovesOnOnlyWithANextMove() {
        const answers = freshAnswers();
        const before = fixture.nexts;
        const page = createTemporaryObject(genderPage, testCase, { questionnaire: answers, actions: fixture.actions });
        mouseClick(findChild(page, "radioOption1"));
        compare(JSON.stringify(answers.value("meta")), '{"gender":1}');
        compare(fixture.nexts, before + 1);

        const embedded = createTemporaryObject(genderPage, testCase, { questionnaire: answers, showBottomNavigation: false });
        verify(!findChild(embedded, "singleQuestionFoot").visible);
        mouseClick(findChild(embedded, "radioOption2"));
        compare(answers.value("meta.gender"), 2);
        compare(fixture.nexts, before + 1, "embedded, a choice only stores");
    }
}
