import QtQuick
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Which muscle groups a generated workout trains: pill cards led by the group's figures. No number of
// choices is required.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "workoutMuscleGroupSelection"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    WorkoutMuscleGroupSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    WorkoutMuscleGroupChoices {
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.goals.physiqueGoals.workoutSelectionTitle
        page: page
    }
}
