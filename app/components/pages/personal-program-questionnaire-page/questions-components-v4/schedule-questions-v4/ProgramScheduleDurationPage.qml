import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// How long the workouts take; a time-efficiency choice answers the page at once.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true
    property bool showSeparateDurationOption: false
    property bool showSupersetOption: false

    objectName: "programScheduleDurationPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramScheduleDurationPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    ScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
        offersSeparateDuration: root.showSeparateDurationOption
        onAnswered: page.handleAnswer()
    }

    ProgramDurationQuestion {
        width: parent.width - parent.leftPadding - parent.rightPadding
        questions: scheduleQuestions
        showSupersetOption: root.showSupersetOption
    }
}
