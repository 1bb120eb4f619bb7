import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// How strong the user is at pull-ups, dips and push-ups, and without weights at step-ups. Continue only;
// the page never moves on by itself.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "exerciseReadinessPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramExerciseReadinessQuestionsPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Repeater {
        model: page.exercises
        delegate: ExerciseReadinessInput {
            required property var modelData
            required property int index
            objectName: "readinessExercise" + index
            width: parent.width - parent.leftPadding - parent.rightPadding
            exercise: modelData
            countOptions: page.countOptions
            gateAction: (option) => page.answerGate(index, option)
            countAction: (option) => page.answerCount(index, option)
        }
    }
    StepUpQuestion {
        visible: page.asksStepUp
        width: parent.width - parent.leftPadding - parent.rightPadding
        topPadding: 16
        picture: page.stepUpPicture
        selectedIndex: page.stepUpSelected
        changeAction: (option) => page.answerStepUp(option)
    }
}
