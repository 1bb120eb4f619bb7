import QtQuick
import QtTest
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.HandstandScheduleDefinition as Handstand
import Movara.TolvernQuestionnaire as Mobility
import Movara.Testing

// The schedule pages of the handstand and mobility questionnaires wired to their state: weekdays enable
// Continue, the slider shows its label before anything is stored, and the mobility page's warning follows
// the week.
TestCase {
    id: testCase
    name: "ScheduleDefinitions"
    when: windowShown
    visible: true
    width: 700
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: handstandPage
        Handstand.HandstandProgramScheduleFrequencyPage { width: 700; height: 900 }
    }
    Component {
        id: mobilityPage
        Mobility.ProgramScheduleFrequencyPage { width: 700; height: 900 }
    }

    function settle() {
        wait(50);
    }

    function answersWith(schedule) {
        const answers = holder.answers.deepCopy();
        answers.setValue("schedule", schedule);
        return answers;
    }

    function sliderLabel(page) {
        return findChild(findChild(page, "durationSlider"), "sliderValueLabel").text;
    }

    function test_handstandWeekdaysEnableContinueAndTheSliderStoresNothingUntilMoved() {
        const answers = answersWith({});
        const page = createTemporaryObject(handstandPage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "handstand-schedule" });
        const button = findChild(page, "continueButton");
        verify(findChild(page, "scheduleInfo").visible);
        verify(!button.enabled);
        settle();
        mouseClick(findChild(findChild(page, "specifyDuration"), "radioOption0"));
        const slider = findChild(page, "durationSlider");
        tryVerify(() => slider.visible);
        compare(sliderLabel(page), "~15 min.");
        verify(!("duration" in answers.value("schedule")), "a fresh slider stores nothing");
        verify(!button.enabled, "a length alone does not answer the page");
        mouseClick(findChild(page, "weekdayTile0"));
        tryVerify(() => button.enabled);
        const before = fixture.nexts;
        mouseClick(button);
        compare(fixture.nexts, before + 1);
    }

    function test_handstandWorkoutsPerWeekShowNoWeekdays() {
        const answers = answersWith({ useFrequency: true, frequency: 3 });
        const page = createTemporaryObject(handstandPage, testCase, { questionnaire: answers, actions: fixture.actions });
        settle();
        verify(!findChild(page, "weekdayQuestion").visible);
        verify(findChild(page, "continueButton").enabled, "a stored weekly count answers the page");
    }

    function test_mobilityWarningFollowsTheWeeklyMinutes() {
        const answers = answersWith({ selectedDays: [true, true, false, false, false, false, false],
                                      specifyDuration: 0, duration: 10 });
        const page = createTemporaryObject(mobilityPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const warning = findChild(page, "lowVolumeWarning");
        tryVerify(() => warning.visible, 5000, "two sessions a week are too little");
        verify(findChild(page, "frequencyInfo").visible);
        verify(findChild(page, "continueButton").enabled);
        settle();
        mouseClick(findChild(page, "weekdayTile2"));
        tryVerify(() => !warning.visible, 5000, "a third day is enough");
        mouseClick(findChild(findChild(page, "specifyDuration"), "radioOption1"));
        tryVerify(() => !findChild(page, "durationSlider").visible);
        verify(!warning.visible, "no warning under the optimal choice");
    }

    function test_aNeverMovedMobilitySliderShowsItsStoredStopOrTheFirst_data() {
        return [
            // The mobility questionnaire starts its answers at stop 3.
            { tag: "starting map", schedule: { specifyDuration: 0, duration: 3 }, label: "~12.5 min." },
            { tag: "no length stored", schedule: { specifyDuration: 0 }, label: "~5 min." },
        ];
    }

    function test_aNeverMovedMobilitySliderShowsItsStoredStopOrTheFirst(data) {
        const answers = answersWith(data.schedule);
        const page = createTemporaryObject(mobilityPage, testCase, { questionnaire: answers, actions: fixture.actions });
        settle();
        compare(sliderLabel(page), data.label);
        compare(answers.value("schedule"), data.schedule, "showing stores nothing");
        if (!("duration" in data.schedule))
            verify(!findChild(page, "lowVolumeWarning").visible, "no warning before a length is stored");
    }
}
