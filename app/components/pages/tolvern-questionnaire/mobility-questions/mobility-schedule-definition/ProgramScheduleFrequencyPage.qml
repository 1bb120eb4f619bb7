import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire
// Qualified: the module holds views of the same names as these.
import Movara.PersonalProgramQuestionnairePage as Schedule

// The mobility questionnaire's schedule page: training days and the session length.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityScheduleFrequencyPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    Schedule.ScheduleDaysPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    ScheduleDefinitionState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
    }

    ProgramFrequencyQuestions {
        width: parent.width - parent.leftPadding - parent.rightPadding
        questions: scheduleQuestions
    }
    ProgramDurationQuestion {
        width: parent.width - parent.leftPadding - parent.rightPadding
        questions: scheduleQuestions
    }
}
