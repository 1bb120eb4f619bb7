import QtQuick
import QtTest
import Movara.WorkoutGeneratorPage
import Movara.Testing

// The generator page's wiring: the card texts and what the questionnaire flow starts with reach the view,
// and a refresh shows the answers chosen anew.
TestCase {
    id: testCase
    name: "WorkoutGeneratorPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    WorkoutGeneratorFixture { id: fixture }

    Component {
        id: pageComponent
        WorkoutGeneratorPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_aNewUserSeesTheDefaultAnswers() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.page() })
        compare(findChild(page, "workoutGeneratorTitle").text, "Create Individual Workout")
        verify(findChild(page, "workoutGeneratorSubtitle").text.length > 0)
        compare(findChild(page, "flowName").text, "RavelinWorkoutQuestionnaire")
        compare(findChild(page, "flowUserId").text, "userId: null")
        compare(findChild(page, "flowAnswerSource").text, "defaultQuestionnaire")
        compare(findChild(page, "flowAnswers").count, 7)
        verify(!findChild(page, "workoutGeneratorBack").visible)
    }

    function test_aRefreshShowsTheAnswersChosenAnew() {
        const model = fixture.page()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        fixture.signIn("alice", 2)
        model.refresh()
        compare(findChild(page, "flowUserId").text, "userId: alice")
        compare(findChild(page, "flowAnswerSource").text, "questionnaire")
        compare(findChild(page, "flowAnswers").count, 1)
        fixture.storeOnDevice(5)
        model.refresh()
        compare(findChild(page, "flowAnswerSource").text, "LOCAL_QUESTIONNAIRE")
    }
}
