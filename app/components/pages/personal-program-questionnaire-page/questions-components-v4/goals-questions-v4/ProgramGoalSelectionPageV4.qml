import QtQuick
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The general goals question. Without a next move and with showBottomNavigation false (a settings screen
// editing the answers) it shows no Continue, and every tap still changes the map at once.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property string questionTitle

    objectName: "programGoalSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramGoalSelectionPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
        questionTitle: root.questionTitle
    }

    ProgramGoalSelectionV4 {
        width: parent.width - parent.leftPadding - parent.rightPadding
        page: page
    }
}
