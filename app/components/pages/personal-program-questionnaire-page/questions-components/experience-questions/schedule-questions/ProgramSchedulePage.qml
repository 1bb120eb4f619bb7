import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// Days, split and duration on one page. A split or time-efficiency choice moves on without an answered
// event, and only where the page was given a next move: opened on a copy of the answers it changes the copy
// alone.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "olderSchedulePage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramSchedulePageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    OlderScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
        onAnswered: page.goNext()
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: 16
        ProgramFrequencyQuestions {
            width: parent.width
            questions: scheduleQuestions
        }
        ProgramSplitQuestion {
            width: parent.width
            questions: scheduleQuestions
        }
        ProgramDurationQuestion {
            width: parent.width
            questions: scheduleQuestions
        }
    }
}
