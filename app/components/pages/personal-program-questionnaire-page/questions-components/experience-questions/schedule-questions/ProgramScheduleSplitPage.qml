import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// The workout split in the older layout, scrolling while the five splits are shown. The program's choice or
// a chosen split answers the page and moves on at once.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "olderScheduleSplitPage"
    scrollable: scheduleQuestions.showSplitSelection
    showContinueButton: page.showBottomNavigation
    nextAction: page.canContinue ? () => page.goNext() : null

    ProgramScheduleSplitPageState {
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

    ProgramSplitQuestion {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        questions: scheduleQuestions
    }
}
