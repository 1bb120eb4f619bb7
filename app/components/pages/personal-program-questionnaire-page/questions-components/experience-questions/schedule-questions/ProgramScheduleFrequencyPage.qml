import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// The training days in the older layout. Continue raises the answered event and then the page's own answer,
// which raises it once more before moving on.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "olderScheduleFrequencyPage"
    showContinueButton: page.showBottomNavigation
    nextAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramScheduleFrequencyPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    OlderScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
    }

    ProgramFrequencyQuestions {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        questions: scheduleQuestions
    }
}
