import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// The schedule question pages and the split builder wired to their state: taps reach the answer map, the
// map reaches Continue, a time-efficiency choice moves on, chips are dragged between days and the sheet
// ticks components.
TestCase {
    id: testCase
    name: "ScheduleQuestions"
    when: windowShown
    visible: true
    width: 700
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: frequencyPage
        ProgramScheduleFrequencyPage { width: 700; height: 900 }
    }
    Component {
        id: durationPage
        ProgramScheduleDurationPage { width: 700; height: 900 }
    }
    Component {
        id: mobilityPage
        ProgramMobilitySchedulingPageV4 { width: 700; height: 900 }
    }
    Component {
        id: schedulePage
        ProgramSchedulePage { width: 700; height: 900 }
    }
    Component {
        id: builderPage
        ScheduleSplitBuilderPage { width: 700; height: 900 }
    }

    // Lets the layout take up a change of what is shown before the next click aims at an item.
    function settle() {
        wait(50);
    }

    function answersWith(schedule) {
        const answers = holder.answers.deepCopy();
        answers.setValue("schedule", schedule);
        return answers;
    }

    function test_aWeekdayEnablesContinueOnTheStartingMap() {
        const answers = answersWith({ split: 0, chooseSplit: 0, duration: 3 });
        const page = createTemporaryObject(frequencyPage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "schedule-frequency" });
        const button = findChild(page, "continueButton");
        verify(!button.enabled);
        settle();
        verify(findChild(findChild(page, "splitSelection"), "radioOption0").chosen, "Choose Optimal for me shows selected");
        mouseClick(findChild(page, "weekdayTile2"));
        // The reset check answers on the next turn of the event loop.
        tryVerify(() => JSON.stringify(answers.value("schedule.selectedDays")) === "[false,false,true,false,false,false,false]");
        tryVerify(() => button.enabled);
        const before = fixture.nexts;
        mouseClick(button);
        compare(fixture.nexts, before + 1);
    }

    function test_theModeSwitchShowsTheCountsWithNoneSelected() {
        const answers = answersWith({});
        const page = createTemporaryObject(frequencyPage, testCase, { questionnaire: answers, actions: fixture.actions });
        verify(findChild(page, "weekdayQuestion").visible);
        settle();
        mouseClick(findChild(page, "selectWorkoutsPerWeek"));
        tryVerify(() => answers.value("schedule.useFrequency") === true);
        const counts = findChild(page, "frequencyPerWeek");
        tryVerify(() => counts.visible);
        verify(!findChild(page, "weekdayQuestion").visible);
        compare(counts.selectedIndex, -1);
        settle();
        mouseClick(findChild(counts, "toggleSegment2"));
        compare(answers.value("schedule.frequency"), 2);
    }

    function test_aTimeEfficiencyChoiceAnswersThePage() {
        const answers = answersWith({ specifyDuration: 1 });
        const page = createTemporaryObject(durationPage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "schedule-duration" });
        const before = fixture.nexts;
        const efficiency = findChild(page, "timeEfficiency");
        verify(efficiency !== null);
        settle();
        mouseClick(findChild(efficiency, "radioOption1"));
        compare(answers.value("philosophy.timeEfficiency"), 1);
        compare(fixture.nexts, before + 1);
    }

    function test_aDurationChoiceOnlyEnablesContinue() {
        const answers = answersWith({ specifyDuration: 0 });
        const page = createTemporaryObject(durationPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const before = fixture.nexts;
        const options = findChild(page, "durationOptions");
        tryVerify(() => options !== null && options.visible);
        settle();
        mouseClick(findChild(options, "radioOption6"));
        compare(answers.value("schedule.duration"), 6);
        tryVerify(() => findChild(page, "continueButton").enabled);
        compare(fixture.nexts, before);
    }

    function test_mobilitySchedulingNeedsDaysAndALength() {
        const answers = answersWith({ durationExcludingMobilityAndHandstand: true });
        answers.setValue("priorities", { goals: ["Improve Mobility"], mobility: {} });
        const page = createTemporaryObject(mobilityPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const button = findChild(page, "continueButton");
        settle();
        mouseClick(findChild(findChild(page, "whenToTrain"), "radioOption1"));
        verify(!button.enabled);
        mouseClick(findChild(findChild(page, "mobilitySpecifyDuration"), "radioOption0"));
        const length = findChild(page, "sessionLength");
        tryVerify(() => length.visible);
        compare(findChild(length, "cardDescription").text, "In addition to workout session duration");
        verify(!button.enabled);
        settle();
        mouseClick(findChild(length, "toggleSegment2"));
        compare(answers.value("priorities.mobility.mobilitySessionLength"), 2);
        tryVerify(() => button.enabled);
    }

    function chipsOf(page, position) {
        const day = findChild(page, "splitDay" + position);
        const prefix = "chip_" + position + "_";
        const chips = [];
        const collect = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName.startsWith(prefix))
                    chips.push(child.objectName.slice(prefix.length));
                else
                    collect(child);
            }
        };
        collect(day);
        return JSON.stringify(chips);
    }

    function test_aChipIsDraggedToAnotherDay() {
        const builder = fixture.splitBuilder('[["chest","back"],[],[],[],[],[],[]]');
        const page = createTemporaryObject(builderPage, testCase, { builder: builder });
        const chip = findChild(page, "chip_0_chest");
        const tuesday = findChild(page, "splitDay1");
        verify(chip !== null && tuesday !== null);
        settle();
        const target = tuesday.mapToItem(chip, tuesday.width / 2, tuesday.height / 2);
        mousePress(chip, 5, 5);
        for (let step = 1; step <= 10; ++step)
            mouseMove(chip, 5 + target.x * step / 10, 5 + target.y * step / 10);
        mouseRelease(chip, 5 + target.x, 5 + target.y);
        tryVerify(() => chipsOf(page, 1) === '["chest"]');
        tryVerify(() => chipsOf(page, 0) === '["back"]');
    }

    function test_theSheetTicksComponentsOfADay() {
        const builder = fixture.splitBuilder('[["core"],[],[],[],[],[],[]]');
        const page = createTemporaryObject(builderPage, testCase, { builder: builder });
        settle();
        mouseClick(findChild(findChild(page, "splitDay1"), "editDay"));
        const sheet = findChild(page, "splitComponentSheet");
        tryVerify(() => sheet.visible && findChild(sheet, "sheetRow_upper") !== null);
        settle();
        compare(findChild(sheet, "sheetTitle").text, "Select split components for Tuesday ");
        mouseClick(findChild(sheet, "sheetRow_upper"));
        tryVerify(() => findChild(sheet, "sheetRow_upper").checked);
        verify(!findChild(sheet, "sheetRow_upper-pushing").checked, "a parent does not tick its children");
        tryVerify(() => chipsOf(page, 1) === '["upper"]');
        mouseClick(findChild(sheet, "sheetDone"));
        tryVerify(() => !sheet.visible);
        verify(findChild(page, "chip_1_upper") !== null);
    }

    function openSheet(page, position) {
        settle();
        mouseClick(findChild(findChild(page, "splitDay" + position), "editDay"));
        const sheet = findChild(page, "splitComponentSheet");
        tryVerify(() => sheet.visible && findChild(sheet, "sheetRow_upper") !== null);
        settle();
        return sheet;
    }

    // The handle moves with the panel: the pointer is led in the sheet's own frame, which stays put.
    function dragHandle(sheet, dy) {
        const handle = findChild(sheet, "sheetHandle");
        const start = handle.mapToItem(sheet, handle.width / 2, handle.height / 2);
        mousePress(sheet, start.x, start.y);
        for (let step = 1; step <= 10; ++step)
            mouseMove(sheet, start.x, start.y + dy * step / 10);
        mouseRelease(sheet, start.x, start.y + dy);
        settle();
    }

    function test_theSheetIsDraggedBetweenThirtyAndNinetyPercent() {
        const builder = fixture.splitBuilder('[[],[],[],[],[],[],[]]');
        const page = createTemporaryObject(builderPage, testCase, { builder: builder });
        const sheet = openSheet(page, 0);
        const panel = findChild(sheet, "sheetPanel");
        fuzzyCompare(panel.height, sheet.height * 0.7, 1);
        dragHandle(sheet, -sheet.height * 0.1);
        fuzzyCompare(panel.height, sheet.height * 0.8, 3);
        dragHandle(sheet, -sheet.height * 0.5);
        fuzzyCompare(panel.height, sheet.height * 0.9, 1);
        dragHandle(sheet, sheet.height * 0.8);
        fuzzyCompare(panel.height, sheet.height * 0.3, 1);
        mouseClick(findChild(sheet, "sheetDone"));
        tryVerify(() => !sheet.visible);
        const reopened = openSheet(page, 1);
        fuzzyCompare(panel.height, reopened.height * 0.7, 1);
    }

    function test_aParentRowCollapsesAndExpands() {
        const builder = fixture.splitBuilder('[[],[],[],[],[],[],[]]');
        const page = createTemporaryObject(builderPage, testCase, { builder: builder });
        const sheet = openSheet(page, 0);
        verify(findChild(sheet, "sheetRow_upper-pushing") !== null, "open at the start");
        mouseClick(findChild(sheet, "sheetExpand_upper"));
        tryVerify(() => findChild(sheet, "sheetRow_upper-pushing") === null);
        verify(findChild(sheet, "sheetRow_lower-pushing") !== null);
        verify(!findChild(sheet, "sheetRow_upper").checked, "the arrow does not tick");
        compare(chipsOf(page, 0), "[]");
        settle();
        mouseClick(findChild(sheet, "sheetExpand_upper"));
        tryVerify(() => findChild(sheet, "sheetRow_chest") !== null);
    }

    function test_theSchedulePageContinuesOnceDaysSplitAndLengthAreAnswered() {
        const answers = answersWith({ chooseSplit: 1, specifyDuration: 1 });
        const page = createTemporaryObject(schedulePage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "schedule" });
        const button = findChild(page, "continueButton");
        verify(!button.enabled, "no day yet");
        settle();
        mouseClick(findChild(page, "weekdayTile4"));
        tryVerify(() => button.enabled);
        const before = fixture.nexts;
        mouseClick(button);
        compare(fixture.nexts, before + 1);
    }

    function test_withACustomSplitTheSchedulePageShowsItsStatusAndTheLength() {
        const answers = answersWith({ selectedDays: [true, false, false, false, false, false, false],
                                      scheduleBuilderSelections: ["upper", null, null, null, null, null, null] });
        const page = createTemporaryObject(schedulePage, testCase, { questionnaire: answers, actions: fixture.actions });
        settle();
        verify(!findChild(page, "weekdayQuestion").visible);
        verify(findChild(page, "editCustomSplit").visible);
        verify(findChild(page, "specifyDuration").visible, "the length is asked with a custom split");
        mouseClick(findChild(page, "editCustomSplit"));
        const host = findChild(page, "splitBuilderHost");
        tryVerify(() => host.item !== null && host.item.visible);
        // The flow's back arrow while the builder is open: the builder leaves (untouched, unasked), the page stays.
        const backs = fixture.previouses;
        fixture.actions.previous();
        tryVerify(() => host.item === null);
        compare(fixture.previouses, backs);
        fixture.actions.previous();
        compare(fixture.previouses, backs + 1, "with the builder closed the back is the flow's again");
    }
}
