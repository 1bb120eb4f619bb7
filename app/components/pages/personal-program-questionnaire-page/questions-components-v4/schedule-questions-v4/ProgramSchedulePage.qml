import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Days, split and custom split together, or the custom split with the duration question, as the program
// adjustments open it. A completing split or time-efficiency answer moves on without an answered event.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programSchedulePage"

    ProgramSchedulePageState {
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
        offersSeparateDuration: true
        onAnswered: if (root.actions) root.actions.next()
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
        ProgramDurationQuestion {
            width: parent.width - parent.leftPadding - parent.rightPadding
            visible: scheduleQuestions.hasCustomSplit
            questions: scheduleQuestions
            showSupersetOption: true
        }
    }
    SplitBuilderHost {
        anchors.fill: parent
        questions: scheduleQuestions
    }
}
