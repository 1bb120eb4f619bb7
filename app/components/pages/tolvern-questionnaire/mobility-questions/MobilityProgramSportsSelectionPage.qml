import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The sports question; may be left empty.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "mobilityProgramSportsSelectionPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    MobilityProgramSportsSelectionState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: Theme.spacing.m
        Label {
            width: parent.width
            text: Texts.questionnaire.goals.mobilitySports.selectionTitle
            font: Theme.titleMedium.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: Texts.questionnaire.goals.mobilitySports.selectionSubtitle
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        MobilityProgramSportsSelection {
            width: parent.width
            page: page
        }
    }
}
