import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.HandstandScheduleDefinition
import Movara.PersonalProgramQuestionnairePage as Schedule

// The handstand questionnaire's schedule page: the advice to stretch daily, the weekdays and the length.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "handstandProgramScheduleFrequencyPage"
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

    Schedule.ScheduleInfoCard {
        objectName: "scheduleInfo"
        width: parent.width - parent.leftPadding - parent.rightPadding
        text: Texts.questionnaire.schedule.scheduleInfo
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
