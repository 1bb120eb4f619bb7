import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.ContentCards
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// When handstand is practised and how long a session is, with the resulting workout day below the length.
// Nothing here is required: Continue is always offered and goes straight on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programHandstandSchedulePage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => root.actions.next() : null

    QuestionnaireInputPage {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    HandstandScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: 16

        HandstandScheduleQuestion {
            width: parent.width
            questions: scheduleQuestions
        }
        CustomSplitNote {
            objectName: "handstandCustomSplitNote"
            visible: scheduleQuestions.hasCustomSplit
            width: parent.width
            text: Texts.questionnaire.goals.handstand.overrittenByCustomSplit
            font: Theme.titleSmall.font
        }
        QuestionnaireRadioButtonInput {
            objectName: "handstandSpecifyDuration"
            width: parent.width
            title: Texts.questionnaire.handstandSchedule.duration.question
            options: [Texts.questionnaire.handstandSchedule.duration.options.choose,
                      Texts.questionnaire.handstandSchedule.duration.options.optimal]
            selectedIndex: scheduleQuestions.specifyDurationIndex
            changeAction: (index) => scheduleQuestions.chooseSpecifyDuration(index)
        }
        Column {
            objectName: "handstandSessionLengthArea"
            visible: scheduleQuestions.showSessionLength
            width: parent.width
            spacing: 32
            ProgramHandstandDurationSelection {
                width: parent.width
                questions: scheduleQuestions
            }
            PersonalProgramWorkoutDurationComponent {
                width: parent.width
                questionnaire: scheduleQuestions.answers
                isSingleWorkout: false
            }
        }
    }
}
