import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// The workout duration in the older layout, scrolling; a time-efficiency choice answers the page and moves
// on at once.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "olderScheduleDurationPage"
    scrollable: true
    showContinueButton: page.showBottomNavigation
    nextAction: page.canContinue ? () => page.goNext() : null

    ProgramScheduleDurationPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    OlderScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
        onAnswered: page.handleAnswer()
    }

    ProgramDurationQuestion {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        questions: scheduleQuestions
    }
}
