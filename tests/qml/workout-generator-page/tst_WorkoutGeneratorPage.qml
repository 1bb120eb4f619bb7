import QtQuick
import QtTest
import Movara.WorkoutGeneratorPage
import Movara.Testing

// The generator page runs the workout questionnaire: its first page explains the generator and a tap goes on;
// the last page shows the inputs the answers call for, and its continue generates, saves and opens the
// workout. Screenshots of both pages at three widths.
TestCase {
    id: testCase
    name: "WorkoutGeneratorPage"
    when: windowShown
    visible: true
    width: 1024
    height: 800

    QuestionnaireFixture { id: consent }
    WorkoutGeneratorFixture { id: fixture }

    Component {
        id: pageComponent
        WorkoutGeneratorPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function shot(item, name) {
        if (fixture.screenshotDir.length > 0)
            grabImage(item).save(fixture.screenshotDir + "/" + name + ".png")
    }

    // The pages left behind have faded out, so that a screenshot shows only the current one.
    function settled(page, pager) {
        for (let index = 0; index < pager.pageCount; ++index)
            if (index !== pager.currentIndex)
                tryVerify(() => findChild(page, "questionnairePage" + index).item === null)
    }

    function init() {
        consent.requireAgreeTerms = false
        fixture.clear()
    }

    function test_theExplanationPageLeadsOnWithATap_data() {
        return [{ tag: "700", width: 700 }, { tag: "1024", width: 1024 }, { tag: "1440", width: 1440 }]
    }

    function test_theExplanationPageLeadsOnWithATap(data) {
        testCase.width = data.width
        const model = fixture.page()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        const pager = model.flow.pager
        compare(findChild(page, "questionnaireTitle").text, "Create your workout")
        const explanation = findChild(page, "workoutGeneratorExplanationPage")
        verify(explanation)
        compare(findChild(explanation, "explanationTitle").text,
                "Generate a personalized workout based on your goals and preferences.")
        compare(findChild(explanation, "explanationHint").text, "Tap to continue")
        waitForRendering(page)
        shot(page, "workout-generator-explanation-" + data.tag)
        mouseClick(findChild(explanation, "explanationTapArea"))
        tryCompare(pager, "currentIndex", 1)
    }

    function test_withTheAgreementRequiredATapWaitsForTheBox() {
        consent.requireAgreeTerms = true
        const model = fixture.page()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        const explanation = findChild(page, "workoutGeneratorExplanationPage")
        compare(findChild(explanation, "explanationHint").text,
                "You need to agree to the Terms of Service and Privacy Policy to continue")
        mouseClick(findChild(explanation, "explanationTapArea"))
        wait(50)
        compare(model.flow.pager.currentIndex, 0)
        mouseClick(findChild(explanation, "consentBox"))
        tryCompare(consent, "deviceAgreed", true)
        tryCompare(model.flow.pager, "currentIndex", 1)
    }

    function test_theOptionsPageShowsWhatTheAnswersCallFor_data() {
        const mobility = '{"priorities": {"goals": ["Improve Mobility"]}, "equipment": {"equipment": []}}'
        const muscle = '{"priorities": {"goals": ["Build Muscle"]}, "equipment": {"equipment": ["Dumbbells"]}}'
        return [
            { tag: "mobility-700", answers: mobility, width: 700, duration: false, mobility: true, preview: true },
            { tag: "mobility-1024", answers: mobility, width: 1024, duration: false, mobility: true, preview: true },
            { tag: "mobility-1440", answers: mobility, width: 1440, duration: false, mobility: true, preview: true },
            { tag: "muscle-1024", answers: muscle, width: 1024, duration: true, mobility: false, preview: false }
        ]
    }

    function test_theOptionsPageShowsWhatTheAnswersCallFor(data) {
        testCase.width = data.width
        fixture.storeOnDevice(data.answers)
        const model = fixture.page()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        const pager = model.flow.pager
        while (pager.currentIndex < pager.pageCount - 1)
            pager.nextPage()
        tryVerify(() => findChild(page, "workoutOptionsPage") !== null)
        const options = findChild(page, "workoutOptionsPage")
        tryCompare(findChild(options, "workoutDurationArea"), "visible", data.duration)
        compare(findChild(options, "supersetsOption").visible, true)
        compare(findChild(options, "mobilityLength").visible, data.mobility)
        compare(findChild(options, "handstandLength").visible, false)
        compare(findChild(options, "workoutDurationPreview").visible, data.preview)
        settled(page, pager)
        waitForRendering(page)
        shot(page, "workout-generator-options-" + data.tag)

        mouseClick(findChild(findChild(options, "supersetsOption"), "tileCheckBox"))
        compare(model.flow.questionnaire.value("philosophy.supersetsWithReducedRest"), true)
    }

    function test_continuingTheLastPageGeneratesSavesAndOpensTheWorkout() {
        fixture.signIn("alice")
        const model = fixture.page()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        const pager = model.flow.pager
        while (pager.currentIndex < pager.pageCount - 1)
            pager.nextPage()
        tryVerify(() => findChild(page, "workoutOptionsPage") !== null)
        const options = findChild(page, "workoutOptionsPage")
        mouseClick(findChild(options, "continueButton"))
        tryCompare(fixture, "done", ["generate", "save r1", "snackbar Saved to workout library", "open routine r1"])
    }
}
