import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.QuestionsComponents as Older
import Movara.Testing

// The older schedule pages, the phase selection, the warm-up configuration and the Holmgard goal page wired
// to their state: a tap reaches the records or the answer map, and the page follows; and a look at each at
// three window widths.
TestCase {
    id: testCase
    name: "OlderScheduleAndProgramRecords"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    QuestionnaireFixture { id: fixture }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: recordPages
        ProgramRecordPagesPreview { width: 700; height: 900 }
    }
    Component {
        id: splitPage
        Older.ProgramScheduleSplitPage { width: 700; height: 900 }
    }
    Component {
        id: schedulePage
        Older.ProgramSchedulePage { width: 700; height: 900 }
    }
    // The pages draw no background of their own: the pager's stands behind them.
    Component {
        id: backdrop
        Rectangle { width: 700; height: 900; color: Theme.background00 }
    }
    Component {
        id: flowComponent
        QuestionnaireDemoPreview { width: 700; height: 900; pageSet: "holmgard" }
    }

    function settle() {
        wait(50);
    }

    function test_aPhaseTapSwitchesItsRecord() {
        const preview = createTemporaryObject(recordPages, testCase, { page: "phases" });
        const page = findChild(preview, "phaseSelectionPage");
        tryVerify(() => page !== null && findChild(page, "itemOption1") !== null);
        compare(page.model.selectedKeys, ["foundation"]);
        settle();
        mouseClick(findChild(page, "itemOption1"));
        tryCompare(page.model, "selectedKeys", ["foundation", "hypertrophy"]);
        verify(findChild(findChild(page, "itemOption1"), "itemCheck").visible, "the chosen look follows the record");
        mouseClick(findChild(page, "itemOption0"));
        tryCompare(page.model, "selectedKeys", ["hypertrophy"]);
    }

    function test_aWarmupSwitchChoosesItsBlock() {
        const preview = createTemporaryObject(recordPages, testCase, { page: "warmup-single" });
        const page = findChild(preview, "singleWarmupConfigPage");
        tryVerify(() => page !== null && findChild(page, "warmupBlock1") !== null);
        const config = page.model.config;
        verify(!config.blocks[1].selected);
        const block = findChild(page, "warmupBlock1");
        tryVerify(() => findChild(block, "warmupSwitch") !== null);
        settle();
        mouseClick(findChild(block, "warmupSwitch"));
        tryVerify(() => config.blocks[1].selected);
        verify(config.blocks[0].selected, "the block chosen before stays chosen");
        verify(findChild(findChild(page, "warmupBlock2"), "warmupNotSupported").visible, "a block that is no warm-up says so");
    }

    function test_choosingOneselfRevealsTheSplitsAndScrolls() {
        const answers = holder.answers.deepCopy();
        answers.setValue("schedule", {});
        const page = createTemporaryObject(splitPage, testCase, { questionnaire: answers, actions: fixture.actions, pageId: "schedule-split" });
        verify(!page.scrollable);
        verify(!findChild(page, "olderSplitSelection").visible);
        settle();
        mouseClick(findChild(findChild(page, "olderSplitPreference"), "radioOption0"));
        tryVerify(() => page.scrollable);
        verify(findChild(page, "olderSplitSelection").visible);
        const before = fixture.nexts;
        settle();
        mouseClick(findChild(findChild(page, "olderSplitSelection"), "radioOption2"));
        compare(answers.value("schedule.split"), 2);
        compare(fixture.nexts, before + 1, "a chosen split moves on");
    }

    function test_looksAtEachWidth_data() {
        const rows = [];
        for (const width of [700, 1024, 1440]) {
            rows.push({ tag: "older-schedule-" + width, width: width, kind: "schedule" });
            rows.push({ tag: "phases-" + width, width: width, kind: "phases" });
            rows.push({ tag: "warmup-" + width, width: width, kind: "warmup-list" });
            rows.push({ tag: "holmgard-goals-" + width, width: width, kind: "holmgard" });
        }
        return rows;
    }
    function test_looksAtEachWidth(data) {
        let item = null;
        if (data.kind === "schedule") {
            const answers = holder.answers.deepCopy();
            answers.setValue("schedule", { selectedDays: [true, false, true, false, true, false, false], chooseSplit: 0, split: 1 });
            item = createTemporaryObject(backdrop, testCase, { width: data.width });
            const page = schedulePage.createObject(item, { width: data.width, questionnaire: answers, actions: fixture.actions });
            verify(findChild(page, "olderSplitSelection").visible);
        } else if (data.kind === "holmgard") {
            item = createTemporaryObject(flowComponent, testCase, { width: data.width, startAnswers: '{"priorities": {"goals": ["Build Muscle"]}}' });
            item.startPage = 4;
            const loader = findChild(item, "questionnairePage4");
            tryVerify(() => loader.item !== null && loader.opacity === 1);
            compare(loader.item.pageId, "goals-info");
        } else {
            item = createTemporaryObject(recordPages, testCase, { width: data.width, page: data.kind });
        }
        waitForRendering(item);
        if (fixture.screenshotDir.length > 0)
            grabImage(item).save(fixture.screenshotDir + "/" + data.tag + ".png");
    }
}
