import QtQuick
import QtTest
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// The handstand and mobility editions' questionnaires in the pager: the explanations are left by a tap
// anywhere, the skill cards take the taps they may, the level page collapses its wall questions, the
// explanations' languages, and the pages as they look at three widths.
TestCase {
    id: testCase
    name: "PartnerQuestionnaires"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    QuestionnaireFixture { id: fixture }

    Component {
        id: flowComponent
        QuestionnaireDemoPreview { width: 1024; height: 800; pageSet: "brisade" }
    }
    Component {
        id: levelComponent
        HandstandStatusQuestionsPage { width: 700; height: 900 }
    }
    Component {
        id: answersComponent
        AnswerMapFixture {}
    }

    function shownPage(flow, index) {
        const loader = findChild(flow, "questionnairePage" + index);
        tryVerify(() => loader.item !== null && loader.opacity === 1);
        return loader.item;
    }

    function test_explanationsAreLeftByATapAnywhere_data() {
        return [
            { tag: "brisade-journey-explanation", index: 1 },
            { tag: "handstand-balance-strength-mobility-explanation", index: 2 },
            { tag: "handstand-status-explanation", index: 4 },
            { tag: "handstand-schedule-explanation", index: 6 },
        ];
    }
    function test_explanationsAreLeftByATapAnywhere(data) {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.startPage = data.index;
        const page = shownPage(flow, data.index);
        compare(page.pageId, data.tag);
        // A corner far from every text.
        mouseClick(page, page.width - 4, 4);
        tryCompare(flow.pager, "currentIndex", data.index + 1);
    }

    function test_skillCardsTakeOnlyTheTapsTheyMay() {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.startPage = 3;
        const page = shownPage(flow, 3);
        compare(page.pageId, "handstandSkills");
        const next = findChild(page, "continueButton");
        verify(next.enabled, "nothing chosen is an answer too");
        mouseClick(findChild(page, "handstandSkill_handstand"));
        mouseClick(findChild(page, "handstandSkill_frogstand"));
        compare(JSON.stringify(flow.answers.value("selectedSkills")), '["handstand","frogstand"]');
        tryVerify(() => findChild(page, "handstandSkill_frogstand").selected);
        findChild(page, "handstandSkill_planchePress").tap("planchePress");
        compare(JSON.stringify(flow.answers.value("selectedSkills")), '["handstand","frogstand"]');
        verify(findChild(findChild(page, "handstandSkill_planchePress"), "skillBadge").visible);
        verify(!findChild(findChild(page, "handstandSkill_frogstand"), "skillBadge").visible);
        const bar = findChild(findChild(page, "handstandSkill_frogstand"), "demandBar1");
        compare(findChild(bar, "demandPercent").text, "5%");
    }

    function test_yesToTheFreeHandstandCollapsesTheWallQuestions() {
        const holder = createTemporaryObject(answersComponent, testCase);
        const page = createTemporaryObject(levelComponent, testCase, { questionnaire: holder.answers });
        const wall = findChild(page, "wallQuestions");
        tryVerify(() => wall.height > 300, 2000, "the wall questions show at first");
        const open = wall.height;
        verify(!findChild(page, "continueButton").enabled);
        AnimationClock.freeze();
        const yes = findChild(findChild(page, "statusQuestion_canFreestand10Sec"), "toggleSegment1");
        // The segments take their places once the row is laid out.
        tryVerify(() => yes.x > 0);
        mouseClick(yes);
        compare(holder.answers.value("status.canFreestand10Sec"), 1);
        AnimationClock.advanceBy(100);
        verify(wall.height > 0 && wall.height < open, "half way: " + wall.height);
        AnimationClock.advanceBy(120);
        compare(wall.height, 0);
        verify(!wall.visible);
        const no = findChild(findChild(page, "statusQuestion_canFreestand10Sec"), "toggleSegment0");
        tryVerify(() => no.x === 0 && findChild(findChild(page, "statusQuestion_canFreestand10Sec"), "toggleSegment1").x > 0);
        mouseClick(no);
        compare(holder.answers.value("status.canFreestand10Sec"), 0);
        AnimationClock.advanceBy(220);
        compare(wall.height, open);
        AnimationClock.thaw();
    }

    function test_theExplanationsLanguages() {
        const flow = createTemporaryObject(flowComponent, testCase);
        Texts.setLocale("de_DE");
        tryCompare(Texts, "locale", "de");
        flow.startPage = 1;
        const journey = shownPage(flow, 1);
        compare(findChild(journey, "journeyStepText").text,
                "Lerne Handstand-Skills, indem du sie in kleine, erreichbare Schritte zerlegst.");
        mouseClick(journey, 4, 4);
        const balance = shownPage(flow, 2);
        verify(findChild(balance, "explanationTitle").text.startsWith("Handstand und verschiedene"));
        mouseClick(balance, 4, 4);
        mouseClick(findChild(shownPage(flow, 3), "continueButton"));
        const status = shownPage(flow, 4);
        verify(findChild(status, "explanationText").text.startsWith("Mit den folgenden Fragen wird Movara"));
        flow.startPage = 6;
        const schedule = shownPage(flow, 6);
        verify(findChild(schedule, "explanationText").text.startsWith("Almost Done!\nNext you can define"));
        Texts.setLocale("en");
        tryCompare(Texts, "locale", "en");
    }

    function test_screenshots_data() {
        const rows = [];
        for (const width of [700, 1024, 1440]) {
            rows.push({ tag: "brisade-skills-" + width, pageSet: "brisade", index: 3, width: width });
            rows.push({ tag: "brisade-level-" + width, pageSet: "brisade", index: 5, width: width });
            rows.push({ tag: "tolvern-muscle-groups-" + width, pageSet: "tolvern", index: 4, width: width });
        }
        return rows;
    }
    function test_screenshots(data) {
        const flow = createTemporaryObject(flowComponent, testCase, { pageSet: data.pageSet, width: data.width, height: 900 });
        flow.startPage = data.index;
        const page = shownPage(flow, data.index);
        verify(page.pageId.length > 0);
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(flow);
            grabImage(flow).save(fixture.screenshotDir + "/" + data.tag + ".png");
        }
    }
}
