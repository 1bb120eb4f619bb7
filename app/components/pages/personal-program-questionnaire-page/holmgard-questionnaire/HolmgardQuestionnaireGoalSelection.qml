import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The fitness goals (or the physique goals); Continue waits for a goal of either goal page, which share one
// list.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property bool physique: false

    objectName: "holmgardGoalSelection"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    HolmgardGoalSelectionState {
        id: page
        physique: root.physique
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireCheckboxInput {
        objectName: "holmgardGoals"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: page.title
        options: page.options
        selectedKeys: page.selectedKeys
        changeAction: (key) => page.toggleGoal(key)
    }
}
