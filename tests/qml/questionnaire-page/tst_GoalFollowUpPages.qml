import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.TolvernQuestionnaire
import Movara.Testing

// The goal follow-up and level pages on their own, with the flow's moves counted by the fixture: the
// priority sliders, the single workout's choices, the handstand pages and a skill's level questions.
TestCase {
    id: testCase
    name: "GoalFollowUpPages"
    when: windowShown
    visible: true
    width: 700
    // Tall enough for the three handstand questions and their first follow-up without scrolling.
    height: 1400

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component { id: physiquePage; ProgramPhysiqueGoalsPageV4 { width: 700; height: 900 } }
    Component { id: mobilityPriorityPage; MobilityProgramMuscleGroupSelectionPage { width: 700; height: 900 } }
    Component { id: workoutGroupsPage; WorkoutMuscleGroupSelection { width: 700; height: 900 } }
    Component { id: handstandStatusPage; ProgramHandstandStatusPage { width: 700; height: 1400 } }
    Component { id: handstandSchedulePage; ProgramHandstandSchedulePage { width: 700; height: 900 } }
    Component { id: skillPage; SkillStatusQuestionsPage { width: 700; height: 900 } }
    Component { id: leverPage; LeverStatusQuestionPage { width: 700; height: 900 } }

    function freshAnswers(json) {
        const answers = holder.answers.deepCopy();
        for (const key of ["priorities", "meta", "skillStatus", "muscleGroupPriorityRatio", "mobilityMuscleGroupPriorities",
                           "equipment", "schedule"])
            answers.removeValue(key);
        const given = JSON.parse(json || "{}");
        for (const key in given)
            answers.setValue(key, given[key]);
        return answers;
    }

    // The rows and segments are laid out on the first frame; a click before it lands on the wrong one.
    function shown(component, properties) {
        const page = createTemporaryObject(component, testCase, properties);
        waitForRendering(page);
        return page;
    }

    function test_aDragOnASliderStoresTheValueUnderThePointer() {
        const answers = freshAnswers();
        const page = shown(physiquePage, { questionnaire: answers, actions: fixture.actions });
        compare(answers.value("muscleGroupPriorityRatio.calves"), 1);
        const slider = findChild(page, "prioritySlider_chest");
        const touch = findChild(slider, "sliderTouch");
        compare(findChild(slider, "sliderPercent").text, "100%");
        // From the figure to the far left and then to seventy per cent of the width.
        mousePress(touch, 20, touch.height / 2);
        mouseMove(touch, 100, touch.height / 2);
        mouseMove(touch, 1, touch.height / 2);
        compare(answers.value("muscleGroupPriorityRatio.chest"), 0, "the map follows the pointer");
        mouseMove(touch, touch.width * 0.7, touch.height / 2);
        mouseRelease(touch, touch.width * 0.7, touch.height / 2);
        compare(answers.value("muscleGroupPriorityRatio.chest"), 1);
        compare(findChild(slider, "sliderPercent").text, "100%");
        mouseClick(touch, touch.width - 1, touch.height / 2);
        compare(answers.value("muscleGroupPriorityRatio.chest"), 1.4);
        verify(findChild(page, "continueButton").enabled, "optional");
    }

    function test_aTapOnTheFigureOpensTheAnatomyAndStoresNothing() {
        const answers = freshAnswers('{"meta": {"gender": 1}}');
        const page = shown(physiquePage, { questionnaire: answers });
        const slider = findChild(page, "prioritySlider_shoulders");
        mouseClick(findChild(slider, "sliderTouch"), 20, slider.height / 2);
        let opened = null;
        tryVerify(() => { opened = findChild(slider, "fullscreenAnatomyPage"); return opened !== null && opened.opened; });
        verify(opened.female, "the answers' gender");
        compare(answers.value("muscleGroupPriorityRatio.shoulders"), 1);
        opened.close();
    }

    function test_theMobilityPrioritiesStoreTheirDefaultsOnOpening() {
        const answers = freshAnswers();
        const page = shown(mobilityPriorityPage, { questionnaire: answers });
        compare(answers.value("mobilityMuscleGroupPriorities.forearms_wrists"), 0);
        compare(findChild(findChild(page, "prioritySlider_forearms_wrists"), "sliderPercent").text, "0%");
        compare(findChild(findChild(page, "prioritySlider_neck"), "sliderPercent").text, "100%");
    }

    function test_aWorkoutGroupTapTurnsItOnWithItsFigureLeading() {
        const answers = freshAnswers();
        const page = shown(workoutGroupsPage, { questionnaire: answers, actions: fixture.actions });
        const option = findChild(page, "itemOption1");
        verify(findChild(option, "itemLeadingMade").visible);
        verify(findChild(option, "muscleGroupIcon") !== null);
        mouseClick(option, option.width - 40, option.height / 2);
        compare(answers.value("muscleGroupPriorityRatio.back"), 1);
        tryVerify(() => option.chosen);
        verify(findChild(page, "continueButton").enabled);
    }

    function test_theHandstandFollowUpsOpenAfterThreeYes() {
        const answers = freshAnswers('{"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand"]}}');
        const page = shown(handstandStatusPage, { questionnaire: answers, actions: fixture.actions });
        const button = findChild(page, "continueButton");
        verify(!button.enabled);
        verify(!findChild(page, "handstandCustomSplitNote").visible);
        for (const key of ["canKickUp", "wallHandstand30Sec", "canBail"])
            mouseClick(findChild(findChild(page, "levelQuestion_" + key), "toggleSegment1"));
        tryVerify(() => findChild(page, "levelQuestion_freestanding10Sec") !== null);
        compare(answers.value("skillStatus.handstandStatus.canBail"), 1);
        verify(button.enabled);
        const before = fixture.nexts;
        mouseClick(button);
        compare(fixture.nexts, before + 1);
    }

    function test_aCustomSplitPutsItsNoteFirst() {
        const answers = freshAnswers('{"schedule": {"scheduleBuilderSelections": ["push", null, "pull", null, "legs", null, null]}}');
        const page = shown(handstandStatusPage, { questionnaire: answers });
        const note = findChild(page, "handstandCustomSplitNote");
        verify(note.visible);
        const first = findChild(page, "levelQuestion_canKickUp");
        verify(note.mapToItem(page, 0, 0).y < first.mapToItem(page, 0, 0).y);
    }

    function test_aSkillsYesStaysAndItsNoMovesOn() {
        const answers = freshAnswers();
        const page = shown(skillPage, { questionnaire: answers, actions: fixture.actions, skill: "hspu" });
        const before = fixture.nexts;
        mouseClick(findChild(findChild(page, "levelQuestion_pikePushUps"), "toggleSegment1"));
        tryVerify(() => findChild(page, "levelQuestion_wallHspu") !== null, 1000, "Yes opens the wall question");
        compare(fixture.nexts, before);
        mouseClick(findChild(findChild(page, "levelQuestion_pikePushUps"), "toggleSegment2"));
        compare(fixture.nexts, before + 1, "Unsure moves on");
        verify(findChild(page, "continueButton").enabled);
    }

    function test_theRingsQuestionLeadsUntilTheRingsAreThere() {
        const answers = freshAnswers();
        const page = shown(skillPage, { questionnaire: answers, actions: fixture.actions,
                                                                   skill: "ring-muscleup" });
        const rings = findChild(page, "levelQuestion_rings");
        verify(findChild(rings, "radioOption1").chosen);
        const before = fixture.nexts;
        mouseClick(findChild(rings, "radioOption0"));
        compare(JSON.stringify(answers.value("equipment.equipment")), '["Gymnastic Rings"]');
        tryVerify(() => findChild(page, "levelQuestion_rings") === null);
        compare(fixture.nexts, before);
    }

    function test_aLeverPageAsksToSelectUntilAnswered() {
        const answers = freshAnswers();
        const page = shown(leverPage, { questionnaire: answers, actions: fixture.actions,
                                                                   skill: "fl", pageId: "frontLeverStatus" });
        verify(findChild(page, "selectToContinue").visible);
        const before = fixture.nexts;
        mouseClick(findChild(findChild(page, "levelQuestion_tuckedFrontLever6Sec"), "toggleSegment0"));
        compare(fixture.nexts, before + 1);
        compare(answers.value("skillStatus.frontLeverStatus.tuckedFrontLever6Sec"), 0);
        tryVerify(() => !findChild(page, "selectToContinue").visible);
    }

    function test_theHandstandScheduleShowsTheEarlierDaysAndTheLengths() {
        const answers = freshAnswers('{"skillStatus": {"handstandStatus": {"offDays": 0}}}');
        const page = shown(handstandSchedulePage, { questionnaire: answers, actions: fixture.actions });
        verify(findChild(findChild(page, "handstandScheduleQuestion"), "radioOption1").chosen, "Daily");
        compare(answers.value("skillStatus.handstandStatus.handstandOffDays"), 1);
        const area = findChild(page, "handstandSessionLengthArea");
        verify(!area.visible);
        verify(findChild(page, "continueButton").enabled, "nothing is required");
        mouseClick(findChild(findChild(page, "handstandSpecifyDuration"), "radioOption0"));
        tryVerify(() => area.visible);
        mouseClick(findChild(area, "toggleSegment5"));
        compare(answers.value("priorities.handstand.handstandSessionLength"), 5);
        mouseClick(findChild(findChild(page, "handstandSpecifyDuration"), "radioOption1"));
        tryVerify(() => !area.visible);
        compare(answers.value("priorities.handstand.handstandSessionLength"), 5);
    }
}
