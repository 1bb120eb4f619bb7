import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// The main program questionnaire's page list in the pager: each group's page opens in its place, and the
// list follows an answer given on the way.
TestCase {
    id: testCase
    name: "ProgramQuestionnaire"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    QuestionnaireFixture { id: fixture }

    Component {
        id: flowComponent
        QuestionnaireDemoPreview { width: 1280; height: 800; pageSet: "program" }
    }

    readonly property string withWeights: '{"hasInjuries": 0, "nutrition": {"include": 0}, ' +
        '"priorities": {"goals": ["Build Muscle", "Improve Mobility"]}, "equipment": {"equipment": ["Dumbbells"]}}'
    readonly property string withoutWeights: '{"hasInjuries": 1, "nutrition": {"include": 1}, ' +
        '"priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}}, ' +
        '"equipment": {"equipment": []}}'

    function indexOf(pager, id) {
        for (let i = 0; i < pager.pageCount; ++i) {
            if (pager.pageKeyAt(i).endsWith("#" + id))
                return i;
        }
        return -1;
    }

    function test_eachGroupOpensInItsPlace_data() {
        return [
            { tag: "start-info", answers: testCase.withWeights, item: "questionnaireExplanationInfoPage" },
            { tag: "meta", answers: testCase.withWeights },
            { tag: "injury-locations", answers: testCase.withWeights },
            { tag: "goals", answers: testCase.withWeights },
            { tag: "physique-goals", answers: testCase.withWeights },
            { tag: "nutrition", answers: testCase.withWeights },
            { tag: "equipment", answers: testCase.withWeights },
            { tag: "no-weights-for-main-lifts", answers: testCase.withoutWeights },
            { tag: "exercise-preference", answers: testCase.withWeights },
            { tag: "exercise-readiness", answers: testCase.withoutWeights },
            { tag: "schedule-frequency", answers: testCase.withWeights },
            { tag: "schedule-duration", answers: testCase.withWeights },
            { tag: "mobility", answers: testCase.withWeights },
        ];
    }
    function test_eachGroupOpensInItsPlace(data) {
        const flow = createTemporaryObject(flowComponent, testCase, { startAnswers: data.answers });
        const index = indexOf(flow.pager, data.tag);
        verify(index >= 0, data.tag + " is in the list");
        flow.startPage = index;
        compare(flow.pager.currentIndex, index);
        const loader = findChild(flow, "questionnairePage" + index);
        tryVerify(() => loader.item !== null && loader.opacity === 1);
        compare(loader.item.pageId, data.tag);
        if (data.item)
            compare(loader.item.objectName, data.item);
        if (fixture.screenshotDir.length > 0) {
            waitForRendering(flow);
            grabImage(flow).save(fixture.screenshotDir + "/program-questionnaire-" + data.tag + ".png");
        }
    }

    function test_theListFollowsTheAnswers() {
        const flow = createTemporaryObject(flowComponent, testCase, { startAnswers: testCase.withoutWeights });
        compare(indexOf(flow.pager, "injury-locations"), -1);
        compare(indexOf(flow.pager, "nutrition"), -1);
        flow.answers.setValue("hasInjuries", 0);
        compare(indexOf(flow.pager, "injury-locations"), 3);
        flow.answers.setValue("nutrition.include", 0);
        compare(indexOf(flow.pager, "nutrition"), indexOf(flow.pager, "nutrition-info") + 1);
        flow.answers.setValue("equipment.equipment", ["Dumbbells"]);
        compare(indexOf(flow.pager, "no-weights-for-main-lifts"), -1);
        verify(indexOf(flow.pager, "exercise-preference") > 0);
    }
}
