import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.QuestionsComponents as Older
import Movara.Testing

// The exercise preference, readiness, experience and injury pages on screen, with the flow's moves counted
// by the fixture: an image card's tap reaches the answer map and moves on, "Yes" opens the count row, the
// experience answers reach the map, a ticked movement shows ticked. With MOVARA_SCREENSHOT_DIR set, the
// pages are also pictured at three widths.
TestCase {
    id: testCase
    name: "ExercisePreferencePages"
    when: windowShown
    visible: true
    width: 1440
    height: 1400

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component { id: preferencePage; ExercisePreferencePage { width: 700; height: 1400 } }
    Component { id: readinessPage; ProgramExerciseReadinessQuestionsPage { width: 700; height: 1400 } }
    Component { id: lowerBodyPage; ProgramCalisthenicsWeightedExercisePreferencesQuestionsPage { width: 700; height: 1400 } }
    Component { id: experiencePage; ProgramUserExperiencePage { width: 700; height: 1400 } }
    Component { id: olderExperiencePage; Older.ProgramUserExperiencePage { width: 700; height: 900 } }
    Component { id: injuryPage; InjuryLocationSelectionPage { width: 700; height: 1400 } }
    Component { id: statusInfoPage; ExerciseStatusInfoPage { width: 700; height: 900 } }
    // The pictures show the page on its own background: a grab keeps what lies outside the cards transparent.
    Component { id: backdrop; Rectangle { color: Theme.background00 } }

    function answersWith(json) {
        const answers = holder.answers.deepCopy();
        for (const key of ["equipment", "exercisePreferences", "experience", "hasInjuries", "injuries"])
            answers.removeValue(key);
        const given = JSON.parse(json || "{}");
        for (const key in given)
            answers.setValue(key, given[key]);
        return answers;
    }

    // The cards are laid out on the first frame; a click before it lands on the wrong one.
    function shown(component, properties) {
        const page = createTemporaryObject(component, testCase, properties);
        waitForRendering(page);
        return page;
    }

    readonly property string allThreeQuestions:
        '{"equipment": {"equipment": ["Barbells", "Weight Plates", "Flat Bench", "Dumbbells", "Pull Up Bar", "Lat Pulldown"]}}'

    function test_anImageCardStoresItsValueAndTheLastAnswerMovesOn() {
        const answers = answersWith(allThreeQuestions);
        const page = shown(preferencePage, { questionnaire: answers, actions: fixture.actions, pageId: "exercise-preference" });
        verify(findChild(page, "compoundMovementQuestion").visible);
        mouseClick(findChild(findChild(page, "compoundMovementQuestion"), "radioOption0"));
        compare(answers.value("exercisePreferences.compoundMovementExperience"), 0);
        const pull = findChild(page, "abilityOption_cablePulldowns");
        mouseClick(pull);
        compare(answers.value("exercisePreferences.verticalPullPreference"), "cablePulldowns");
        tryVerify(() => findChild(page, "abilityOption_cablePulldowns").selected);
        verify(!findChild(page, "continueButton").enabled);
        const before = fixture.nexts;
        const scroller = findChild(page, "questionScroller");
        const card = findChild(page, "abilityOption_dumbellBenchPress");
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height,
                                                 card.mapToItem(scroller.contentItem, 0, 0).y - 100));
        waitForRendering(page);
        mouseClick(card);
        compare(answers.value("exercisePreferences.horizontalPushAbility"), "dumbellBenchPress");
        compare(fixture.nexts, before + 1, "the third answer moves on");
    }

    function test_withoutABenchOrPullOptionOnlyTheCompoundQuestionShows() {
        const answers = answersWith('{"equipment": {"equipment": ["Barbells"]}}');
        const page = shown(preferencePage, { questionnaire: answers, actions: fixture.actions });
        verify(!findChild(page, "horizontalPushQuestion").visible);
        verify(!findChild(page, "verticalPullQuestion").visible);
        compare(answers.value("exercisePreferences.horizontalPushAbility"), "pushUps");
        verify(!findChild(page, "continueButton").enabled);
    }

    function test_yesOpensTheCountRowAndNoShowsTheNote() {
        const answers = answersWith('{"exercisePreferences": {"pullUps": 0, "dips": 0, "pushups": 0}}');
        const page = shown(readinessPage, { questionnaire: answers, actions: fixture.actions });
        const pullUps = findChild(page, "readinessExercise0");
        verify(!findChild(pullUps, "readinessCount").visible);
        mouseClick(findChild(findChild(pullUps, "readinessGate"), "toggleSegment0"));
        compare(answers.value("exercisePreferences.canDoPullUps"), 0);
        compare(answers.value("exercisePreferences.pullUps"), null);
        tryVerify(() => findChild(findChild(page, "readinessExercise0"), "readinessCount").visible);
        const count = findChild(findChild(page, "readinessExercise0"), "readinessCount");
        compare(count.selectedIndex, -1);
        mouseClick(findChild(count, "toggleSegment2"));
        compare(answers.value("exercisePreferences.pullUps"), 3);
        tryCompare(findChild(findChild(page, "readinessExercise0"), "readinessCount"), "selectedIndex", 2);

        // Every answer lays the blocks out anew; a click before that lands on the old place.
        waitForRendering(page);
        const dips = findChild(page, "readinessExercise1");
        mouseClick(findChild(findChild(dips, "readinessGate"), "toggleSegment1"));
        tryVerify(() => findChild(findChild(page, "readinessExercise1"), "readinessNote").visible);
        verify(findChild(page, "stepUpQuestion").visible, "no weights: the step-ups too");
        verify(!findChild(page, "continueButton").enabled);
    }

    function test_theLowerBodyChoiceSwapsTheFollowUp() {
        const answers = answersWith('{"equipment": {"equipment": ["Dumbbells"]}}');
        const page = shown(lowerBodyPage, { questionnaire: answers, actions: fixture.actions });
        verify(findChild(page, "stepUpQuestion").visible);
        verify(!findChild(page, "compoundMovementQuestion").visible);
        mouseClick(findChild(page, "abilityOption_weights"));
        compare(answers.value("exercisePreferences.lowerEquipmentPreference"), "weights");
        tryVerify(() => findChild(page, "compoundMovementQuestion").visible);
        verify(!findChild(page, "stepUpQuestion").visible);
        verify(findChild(findChild(page, "abilityOption_weights"), "optionBadge").visible);
    }

    function test_theExperienceAnswersReachTheMapAndTheLastMovesOn() {
        const answers = answersWith();
        const page = shown(experiencePage, { questionnaire: answers, actions: fixture.actions, pageId: "experience" });
        const recent = findChild(page, "recentTrainingInput");
        compare(findChild(findChild(recent, "radioOption0"), "optionSubtitle").text,
                "Your program will start with an accustomation phase to ease into your new program");
        mouseClick(findChild(findChild(page, "experienceAssessmentInput"), "radioOption1"));
        mouseClick(findChild(recent, "radioOption1"));
        tryVerify(() => findChild(page, "continueButton").enabled);
        const before = fixture.nexts;
        mouseClick(findChild(findChild(page, "hasInjuriesInput"), "radioOption1"));
        compare(fixture.nexts, before + 1);
        compare(answers.value("experience.experienceAssessment"), 1);
        compare(JSON.stringify(answers.value("injuries")), "[]");
    }

    function test_theOlderExperiencePageMovesOnAtATap() {
        const answers = answersWith();
        const page = shown(olderExperiencePage, { questionnaire: answers, actions: fixture.actions });
        verify(findChild(page, "selectToContinue").visible);
        const before = fixture.nexts;
        mouseClick(findChild(findChild(page, "olderExperienceInput"), "radioOption3"));
        compare(fixture.nexts, before + 1);
        compare(answers.value("experience.experienceAssessment"), 3);
    }

    function test_aTickedMovementShowsTickedAndContinueIsAlwaysOffered() {
        const answers = answersWith();
        const page = shown(injuryPage, { questionnaire: answers, actions: fixture.actions });
        verify(findChild(page, "continueButton").enabled);
        const wrist = findChild(page, "itemOption8");
        mouseClick(wrist);
        compare(JSON.stringify(answers.value("injuries")), '["wrist"]');
        tryVerify(() => findChild(page, "itemOption8").chosen);
    }

    function test_screenshots_data() {
        return [700, 1024, 1440].map(width => ({ tag: String(width), width: width }));
    }
    function test_screenshots(data) {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const pages = [
            { name: "exercise-preference", component: preferencePage, answers: allThreeQuestions },
            { name: "exercise-readiness", component: readinessPage,
              answers: '{"exercisePreferences": {"pullUps": 3, "canDoDips": 1, "dips": 0, "pushups": 0}}' },
            { name: "lower-body-preference", component: lowerBodyPage,
              answers: '{"equipment": {"equipment": ["Dumbbells"]}, "exercisePreferences": {"lowerEquipmentPreference": "weights"}}' },
            { name: "exercise-status-info", component: statusInfoPage, answers: "{}" },
            { name: "experience", component: experiencePage,
              answers: '{"experience": {"experienceAssessment": 1, "recentTraining": 0}, "hasInjuries": 0}' },
            { name: "injury-locations", component: injuryPage, answers: '{"injuries": ["wrist", "lowerBack"]}' },
        ];
        for (const shot of pages) {
            const frame = backdrop.createObject(testCase, { width: data.width, height: 1400 });
            shot.component.createObject(frame, { questionnaire: answersWith(shot.answers), width: data.width, height: 1400 });
            waitForRendering(frame);
            grabImage(frame).save(fixture.screenshotDir + "/" + shot.name + "-" + data.width + ".png");
            frame.destroy();
            wait(0);
        }
    }
}
