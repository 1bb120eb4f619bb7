import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The mobility goals: a multiple choice with icons; Continue only while at least one goal is stored.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityProgramGoalSelection"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    MobilityProgramGoalSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    QuestionnaireItemSelectionInput {
        objectName: "mobilityGoalInput"
        width: parent.width - parent.leftPadding - parent.rightPadding
        title: Texts.questionnaire.goals.mobilityGoals.goalSelectionTitle
        header: Component {
            Column {
                spacing: Theme.spacing.s
                Label {
                    width: parent.width
                    text: Texts.questionnaire.goals.mobilityGoals.goalSelectionTitle
                    font: Theme.titleMedium.font
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    text: Texts.questionnaire.goals.mobilityGoals.goalSelectionSubtitle
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
        options: page.options
        selectedKeys: page.selectedKeys
        changeAction: (key) => page.selectValue(key)
    }
}
