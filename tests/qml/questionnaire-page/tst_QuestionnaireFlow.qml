import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// A flow through the pager: the goal explanation, the goal, main lift and skill questions, a current question page
// and an older one,
// ending in the creation's error dialog where no generator is reachable; and the first page's consent.
TestCase {
    id: testCase
    name: "QuestionnaireFlow"
    when: windowShown
    visible: true
    width: 1024
    height: 800

    QuestionnaireFixture { id: fixture }

    Component {
        id: flowComponent
        QuestionnaireDemoPreview { width: 1024; height: 800 }
    }
    Component {
        id: explanationComponent
        QuestionnaireExplanationInfoPage { width: 700; height: 800 }
    }

    function shownPage(flow, index) {
        const loader = findChild(flow, "questionnairePage" + index);
        tryVerify(() => loader.item !== null && loader.opacity === 1);
        return loader.item;
    }

    function test_walksThroughThePagesToTheCreationError() {
        const flow = createTemporaryObject(flowComponent, testCase);
        const info = shownPage(flow, 0);
        verify(!findChild(flow, "questionnaireBack").visible);
        verify(!findChild(flow, "questionnaireProgress").visible);
        compare(findChild(info, "goalItems").children.length > 0, true);

        // Below the texts, on the page's empty half; the pages cross-fade over 300 ms.
        AnimationClock.freeze();
        mouseClick(info, info.width / 2, info.height * 0.8);
        AnimationClock.advanceBy(150);
        const fading = findChild(flow, "questionnairePage1").opacity;
        verify(fading > 0 && fading < 1, "half way through the fade: " + fading);
        verify(findChild(flow, "questionnairePage0").opacity > 0, "the page before fades out meanwhile");
        AnimationClock.advanceBy(160);
        compare(findChild(flow, "questionnairePage1").opacity, 1);
        compare(findChild(flow, "questionnairePage0").opacity, 0);
        AnimationClock.thaw();
        const goals = shownPage(flow, 1);
        verify(findChild(flow, "questionnaireBack").visible);
        compare(findChild(flow, "questionnaireProgress").value, 0.2);
        const goalContinue = findChild(goals, "continueButton");
        verify(!goalContinue.enabled, "no goal yet");
        mouseClick(findChild(goals, "itemOption4"));
        tryVerify(() => goalContinue.enabled, 1000, "a goal answers the page");
        mouseClick(findChild(goals, "itemOption4"));
        tryVerify(() => !goalContinue.enabled, 1000, "a second tap takes the goal back");
        mouseClick(findChild(goals, "itemOption4"));
        mouseClick(findChild(goals, "itemOption0"));
        compare(JSON.stringify(flow.answers.value("priorities.goals")), '["Improve Mobility","Build Muscle"]');
        verify(findChild(goals, "itemOption0").chosen);
        mouseClick(goalContinue);

        const lifts = shownPage(flow, 2);
        verify(findChild(lifts, "continueButton").enabled, "no lift at all is an answer too");
        mouseClick(findChild(lifts, "mainLiftOption2"));
        compare(JSON.stringify(flow.answers.value("priorities.strengthPriorities.mainLifts")), '["Deadlift"]');
        tryVerify(() => findChild(lifts, "mainLiftOption2").selected);
        mouseClick(findChild(lifts, "continueButton"));

        const skills = shownPage(flow, 3);
        const warning = findChild(skills, "skillWarning");
        verify(!warning.visible);
        // Both muscle-up cards lie below the fold; their taps go through the cards' own signal.
        findChild(skills, "skillOption_muscleup").tap();
        findChild(skills, "skillOption_ring-muscleup").tap();
        tryVerify(() => warning.visible, 1000, "bar and ring muscle-up together");
        verify(findChild(skills, "barAndRingWarning").visible);
        verify(!findChild(skills, "manySkillsWarning").visible);
        findChild(skills, "skillOption_muscleup").tap();
        tryVerify(() => !warning.visible, 1000, "the advice goes with the bar muscle-up");
        compare(JSON.stringify(flow.answers.value("priorities.skills")), '["ring-muscleup"]');
        mouseClick(findChild(skills, "skillOption_pullups"));
        tryVerify(() => findChild(skills, "skillOption_pullups").selected);
        mouseClick(findChild(skills, "continueButton"));

        const question = shownPage(flow, 4);
        compare(findChild(flow, "questionnaireProgress").value, 0.8);
        const button = findChild(question, "continueButton");
        verify(!button.enabled, "unanswered");
        mouseClick(findChild(question, "radioOption1"));
        tryVerify(() => button.enabled, 1000, "answered in place");
        verify(findChild(question, "radioOption1").chosen);

        mouseClick(findChild(flow, "questionnaireBack"));
        mouseClick(findChild(shownPage(flow, 3), "continueButton"));
        const again = shownPage(flow, 4);
        verify(findChild(again, "radioOption1").chosen, "going back shows the stored answer");
        mouseClick(findChild(again, "continueButton"));

        const older = shownPage(flow, 5);
        compare(findChild(flow, "questionnaireProgress").value, 1);
        verify(findChild(older, "selectToContinue").visible);
        const slider = findChild(older, "optionSlider");
        mouseClick(slider, slider.width - 2, slider.height / 2);
        tryVerify(() => findChild(older, "continueButton").visible);
        mouseClick(findChild(older, "continueButton"));
        tryCompare(flow.pager, "isCreatingSchedule", false);
        tryVerify(() => findChild(flow, "kitDialogHost") !== null, 2000, "the creation's error dialog");
        compare(flow.pager.currentIndex, 5, "the user stays on the last page");
        compare(flow.answers.value("schedule.workoutsPerWeek"), 4);
    }

    function test_consentSwitchOffAnyTapContinues() {
        fixture.requireAgreeTerms = false;
        const page = createTemporaryObject(explanationComponent, testCase, { actions: fixture.actions });
        compare(findChild(page, "explanationHint").text, "Tap to continue");
        verify(findChild(page, "termsLine").text.indexOf("By continuing you agree to the ") === 0);
        const before = fixture.nexts;
        mouseClick(page, page.width / 2, page.height / 2);
        compare(fixture.nexts, before + 1);
    }

    function test_consentSwitchOnWaitsForTheBox() {
        fixture.requireAgreeTerms = true;
        fixture.deviceAgreed = false;
        const page = createTemporaryObject(explanationComponent, testCase, { actions: fixture.actions });
        const before = fixture.nexts;
        mouseClick(page, page.width / 2, page.height / 2);
        compare(fixture.nexts, before, "no consent, no way on");
        const box = findChild(page, "consentBox");
        verify(!box.checked);
        mouseClick(box);
        tryCompare(fixture, "nexts", before + 1);
        verify(fixture.deviceAgreed);
    }

    function test_aTermsLinkOpensAndDoesNotContinue() {
        fixture.requireAgreeTerms = false;
        fixture.opened = [];
        const page = createTemporaryObject(explanationComponent, testCase, { actions: fixture.actions });
        const line = findChild(page, "termsLine");
        const before = fixture.nexts;
        line.linkActivated("privacy");
        compare(fixture.opened, ["https://movara.example/privacy"]);
        compare(fixture.nexts, before);
    }
}
