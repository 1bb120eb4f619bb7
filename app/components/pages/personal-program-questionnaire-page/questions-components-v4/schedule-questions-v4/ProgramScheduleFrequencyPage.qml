import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Training days and split, with the custom split builder; while a custom split is stored only its status.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programScheduleFrequencyPage"

    ProgramScheduleFrequencyPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }
    ScheduleQuestionsState {
        id: scheduleQuestions
        questionnaire: root.questionnaire
        actions: root.actions
        checksCustomSplitReset: true
    }

    QuestionnaireQuestionPage {
        anchors.fill: parent
        showContinueButton: page.showBottomNavigation
        continueAction: page.canContinue ? () => page.handleAnswer() : null

        ProgramFrequencyQuestions {
            width: parent.width - parent.leftPadding - parent.rightPadding
            visible: !scheduleQuestions.hasCustomSplit
            questions: scheduleQuestions
        }
        ProgramSplitQuestion {
            width: parent.width - parent.leftPadding - parent.rightPadding
            visible: !scheduleQuestions.hasCustomSplit
            questions: scheduleQuestions
        }
        CustomSplitBuilderButton {
            width: parent.width - parent.leftPadding - parent.rightPadding
            questions: scheduleQuestions
        }
    }
    SplitBuilderHost {
        anchors.fill: parent
        questions: scheduleQuestions
    }
}
